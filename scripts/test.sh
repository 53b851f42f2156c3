#!/usr/bin/env bash
# Sets up, builds (sanitizers on, warnings as errors), replays every fuzz
# corpus and fuzzes each target for a few seconds (FUZZ_SECONDS, default 5) in
# a second build of the libraries (build/fuzz), then runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/build.sh" test
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
FUZZ_BUILD_JOBS="${FUZZ_BUILD_JOBS:-$(bash "$ROOT/scripts/jobs.sh")}" bash "$ROOT/scripts/fuzz.sh" --ci "${FUZZ_SECONDS:-5}"
cd "$ROOT/build/test"
ctest --output-on-failure -j "$(nproc)" "$@"
