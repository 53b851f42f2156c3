#!/usr/bin/env bash
# Configures and builds one flavour of the tree.
#   scripts/build.sh release   optimised build for playing and benchmarks (build/release)
#   scripts/build.sh test      sanitizer build with warnings as errors (build/test)
# After the flavour, -DNAME=VALUE arguments go to CMake's configure step
# (`scripts/build.sh release -DGAME_UNITY_TESTS=OFF -DGAME_PCH=OFF`), the rest
# to the build (`-j 4`, `--target game`). The unity and precompiled-header
# options take the flavour's defaults unless given, so a later build without
# them goes back to those.
# The release flavour builds with the system's default compiler (GCC); the test
# flavour with clang-16 and the game libraries in unity units, which compiles
# the tree in about half of GCC's CPU time. The sources mean the same under
# both (no one-element brace list makes a JSON array under one and a copy
# under the other), so the tests check what the release build ships.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FLAVOUR="${1:-release}"
shift || true
CONFIGURE=()
BUILD_ARGS=()
for a in "$@"; do
  if [[ "$a" == -D* ]]; then CONFIGURE+=("$a"); else BUILD_ARGS+=("$a"); fi
done
set -- ${BUILD_ARGS[@]+"${BUILD_ARGS[@]}"}
case "$FLAVOUR" in
  # The game's libraries bind calls to their own functions inside themselves
  # (-Bsymbolic-functions): the loader resolves fewer symbols at start and a
  # call within a library skips the symbol table. Nothing here compares the
  # addresses of functions across libraries; data keeps one copy per process.
  release) ARGS=(-DCMAKE_BUILD_TYPE=Release -DGAME_SANITIZE=OFF -DGAME_WERROR=OFF -DGAME_UNITY_LIBS=OFF
                 -DCMAKE_SHARED_LINKER_FLAGS=-Wl,-Bsymbolic-functions) ;;
  # Line tables only (-g1): sanitizer reports keep files and lines, and the
  # tree builds about a third faster than with full debug information.
  # lld links the sanitizer tree in a fifth of GNU ld's CPU time.
  test)    ARGS=(-DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1
                 -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld
                 -DGAME_SANITIZE=ON -DGAME_WERROR=ON -DGAME_BUILD_BENCH=OFF -DGAME_UNITY_LIBS=ON) ;;
  *) echo "unknown flavour: $FLAVOUR" >&2; exit 2 ;;
esac
BUILD="$ROOT/build/$FLAVOUR"
# A tree configured earlier with another compiler is configured afresh (CMake
# keeps the compiler of a build folder's first configure).
FRESH=()
for a in "${ARGS[@]}"; do
  if [[ "$a" == -DCMAKE_CXX_COMPILER=* ]]; then
    want="$(command -v "${a#*=}")" || { echo "build.sh: ${a#*=} not found (run scripts/setup.sh)" >&2; exit 2; }
    have="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$BUILD/CMakeCache.txt" 2>/dev/null || true)"
    if [ -n "$have" ] && [ "$have" != "$want" ]; then FRESH=(--fresh); fi
  fi
done
ARGS=(-DGAME_PCH=ON -DGAME_UNITY_TESTS=ON "${ARGS[@]}" ${CONFIGURE[@]+"${CONFIGURE[@]}"})
cmake ${FRESH[@]+"${FRESH[@]}"} -S "$ROOT" -B "$BUILD" -G Ninja "${ARGS[@]}" >/dev/null
# Unless the caller chose a job count, keep within the memory there is.
if [[ " $* " != *" -j"* ]]; then set -- -j "$(bash "$ROOT/scripts/jobs.sh")" "$@"; fi
cmake --build "$BUILD" "$@"
