#!/usr/bin/env bash
# Sets up, checks the layers of src/, builds both flavours and runs every test
# on each of them:
# - the test flavour (clang-16, sanitizers, warnings as errors; build/test):
#   the whole suite, the replay of every fuzz seed corpus among them
#   (fuzz.<target>);
# - the release flavour (GCC, optimised: the game players run; build/release),
#   which must build without a warning: the same suite but the end-to-end runs
#   of e2e/ (the test flavour runs those; here the robot plays the whole world
#   instead), and what only it runs: the robot over the whole world for a few
#   seeds (robot.World.*) and every --tap-button example of the README and
#   docs/ (docs.TapButton.*). RELEASE_CTEST_ARGS replace its `-E '^e2e\.'`
#   (`RELEASE_CTEST_ARGS= bash scripts/test.sh` runs e2e/ there too).
# Arguments go to both ctest runs (`-R '^robot\.'` runs only the robot's).
# FUZZ_SECONDS=N also builds the fuzz tree (build/fuzz) and fuzzes each target
# for N seconds before the tests.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
# The folders of src/ must stack in the layers src/LAYERS names.
python3 "$ROOT/tools/layer_check.py" "$ROOT/src"
bash "$ROOT/scripts/build.sh" test
# The release flavour does not stop at a warning (a player's compiler may be
# newer), so the log of its build is read for one here.
mkdir -p "$ROOT/build"
RELEASE_LOG="$ROOT/build/release_build.log"
bash "$ROOT/scripts/build.sh" release 2>&1 | tee "$RELEASE_LOG"
if grep -q 'warning:' "$RELEASE_LOG"; then
  echo "test.sh: the release build printed warnings (see $RELEASE_LOG)" >&2
  grep 'warning:' "$RELEASE_LOG" | sort | uniq -c | sort -rn | head -20 >&2
  exit 1
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if [ "${FUZZ_SECONDS:-0}" -gt 0 ]; then
  FUZZ_BUILD_JOBS="${FUZZ_BUILD_JOBS:-$(bash "$ROOT/scripts/jobs.sh")}" bash "$ROOT/scripts/fuzz.sh" --ci "$FUZZ_SECONDS"
fi
STATUS=0
echo "test.sh: the test flavour (build/test)"
(cd "$ROOT/build/test" && ctest --output-on-failure -j "$(nproc)" "$@") || STATUS=1
echo "test.sh: the release flavour (build/release)"
# The end-to-end runs cost half the release run's time and repeat the test
# flavour's; the whole of this script stays within 30 minutes on 8 cores.
read -r -a RELEASE_ARGS <<< "${RELEASE_CTEST_ARGS-"-E ^e2e\\."}"
(cd "$ROOT/build/release" && ctest --output-on-failure -j "$(nproc)" ${RELEASE_ARGS[@]+"${RELEASE_ARGS[@]}"} "$@") || STATUS=1
exit "$STATUS"
