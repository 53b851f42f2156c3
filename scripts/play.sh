#!/usr/bin/env bash
# Sets up, builds and runs the game's main job. Extra arguments go to `game`.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/build.sh" release --target game
if [ $# -eq 0 ]; then set -- --seconds 5; fi
exec "$ROOT/build/release/src/game" "$@"
