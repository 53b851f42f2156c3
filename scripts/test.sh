#!/usr/bin/env bash
# Sets up, checks the layers of src/, builds (sanitizers on, warnings as errors)
# and runs every test, the replay of every fuzz seed corpus among them
# (fuzz.<target>).
# FUZZ_SECONDS=N also builds the fuzz tree (build/fuzz) and fuzzes each target
# for N seconds before the tests.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
# The folders of src/ must stack in the layers src/LAYERS names.
python3 "$ROOT/tools/layer_check.py" "$ROOT/src"
bash "$ROOT/scripts/build.sh" test
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if [ "${FUZZ_SECONDS:-0}" -gt 0 ]; then
  FUZZ_BUILD_JOBS="${FUZZ_BUILD_JOBS:-$(bash "$ROOT/scripts/jobs.sh")}" bash "$ROOT/scripts/fuzz.sh" --ci "$FUZZ_SECONDS"
fi
cd "$ROOT/build/test"
ctest --output-on-failure -j "$(nproc)" "$@"
