#!/usr/bin/env bash
# Builds and runs the libFuzzer targets in fuzz/ (build/fuzz, clang-16,
# coverage hooks and sanitizers in every library).
#   scripts/fuzz.sh                       lists the targets
#   scripts/fuzz.sh <target> <seconds> [libFuzzer options...]
#                                         fuzzes one target; new inputs go to
#                                         build/fuzz/corpus/<target>, crashes to
#                                         build/fuzz/artifacts/<target>/
#   scripts/fuzz.sh --ci <seconds>        replays every seed corpus, then fuzzes
#                                         each target for <seconds> (CI)
# FUZZ_JOBS (default 1) runs that many fuzzing processes for one target;
# FUZZ_BUILD_JOBS (default 2) limits the compile.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build/fuzz"
SEEDS="$ROOT/fuzz/corpus"

targets() {
  for f in "$ROOT"/fuzz/fuzz_*.cpp; do basename "$f" .cpp; done
}

build() {
  if [ ! -f "$BUILD/build.ninja" ]; then
    CC=clang-16 CXX=clang++-16 cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DGAME_FUZZ=ON -DGAME_WERROR=OFF >/dev/null
  fi
  cmake --build "$BUILD" -j "${FUZZ_BUILD_JOBS:-2}" --target "$@"
}

# The targets' data folders (engine world resets, the URL cache) go to a
# scratch folder in memory when there is one: the store's syncs on a real disk
# slow the save target tenfold.
SCRATCH="$(mktemp -d /dev/shm/game-fuzz.XXXXXX 2>/dev/null || mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
export TMPDIR="$SCRATCH"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# Runs one target for $2 seconds over its seeds and its working corpus.
run() {
  local target="$1" seconds="$2"
  shift 2
  local work="$BUILD/corpus/$target"
  local artifacts="$BUILD/artifacts/$target"
  mkdir -p "$work" "$artifacts"
  local jobs="${FUZZ_JOBS:-1}"
  local parallel=()
  if [ "$jobs" -gt 1 ]; then parallel=(-jobs="$jobs" -workers="$jobs"); fi
  (cd "$artifacts" && "$BUILD/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" "${parallel[@]}" "$@" "$work" "$SEEDS/$target")
}

# Runs every input of a target's seed corpus once.
replay() {
  local target="$1"
  local artifacts="$BUILD/artifacts/$target"
  mkdir -p "$artifacts"
  "$BUILD/fuzz/$target" -runs=0 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts/" "$SEEDS/$target"
}

if [ $# -eq 0 ]; then
  targets
  exit 0
fi

if [ "$1" = "--ci" ]; then
  seconds="${2:?usage: scripts/fuzz.sh --ci <seconds>}"
  build fuzz_targets
  for t in $(targets); do
    echo "fuzz: replaying $t"
    replay "$t" 2>"$BUILD/$t.replay.log" || { cat "$BUILD/$t.replay.log" >&2; exit 1; }
  done
  for t in $(targets); do
    echo "fuzz: running $t for ${seconds}s"
    # A fresh working corpus each run, so a run shows what the seeds reach.
    rm -rf "$BUILD/corpus/$t"
    run "$t" "$seconds" 2>"$BUILD/$t.run.log" || { tail -n 60 "$BUILD/$t.run.log" >&2; exit 1; }
  done
  echo "fuzz: every corpus replays and no target failed"
  exit 0
fi

target="$1"
seconds="${2:?usage: scripts/fuzz.sh <target> <seconds> [libFuzzer options...]}"
shift 2
if [ ! -f "$ROOT/fuzz/$target.cpp" ] || [[ "$target" != fuzz_* ]]; then
  echo "unknown target: $target (scripts/fuzz.sh lists them)" >&2
  exit 2
fi
build "$target"
run "$target" "$seconds" "$@"
