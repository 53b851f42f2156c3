#!/usr/bin/env bash
# Configures and builds one flavour of the tree.
#   scripts/build.sh release   optimised build for playing and benchmarks (build/release)
#   scripts/build.sh test      sanitizer build with warnings as errors (build/test)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FLAVOUR="${1:-release}"
shift || true
case "$FLAVOUR" in
  release) ARGS=(-DCMAKE_BUILD_TYPE=Release -DGAME_SANITIZE=OFF -DGAME_WERROR=OFF) ;;
  # Line tables only (-g1): sanitizer reports keep files and lines, and the
  # tree builds about a third faster than with full debug information.
  test)    ARGS=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DGAME_SANITIZE=ON
                 -DGAME_WERROR=ON -DGAME_BUILD_BENCH=OFF) ;;
  *) echo "unknown flavour: $FLAVOUR" >&2; exit 2 ;;
esac
BUILD="$ROOT/build/$FLAVOUR"
cmake -S "$ROOT" -B "$BUILD" -G Ninja "${ARGS[@]}" >/dev/null
# Unless the caller chose a job count, keep within the memory there is.
if [[ " $* " != *" -j"* ]]; then set -- -j "$(bash "$ROOT/scripts/jobs.sh")" "$@"; fi
cmake --build "$BUILD" "$@"
