#!/usr/bin/env bash
# Sets up, builds and runs the game's main job: the loopback game server on a
# free port of 127.0.0.1 serving the API and the built asset bundles, and the
# game pointed at it, tapping Play on its login screen. Extra arguments go to
# `game` (default: --seconds 12 --play).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/build.sh" release --target game game_server game_bundles
if [ $# -eq 0 ]; then set -- --seconds 12 --play; fi
for arg in "$@"; do
  if [ "$arg" = "--help" ] || [ "$arg" = "-h" ]; then exec "$ROOT/build/release/src/game" --help; fi
done

PLAY="$ROOT/build/play"
mkdir -p "$PLAY"
SERVER_LOG="$PLAY/game_server.log"
"$ROOT/build/release/tools/game_server/game_server" \
  --settings "$ROOT/tools/game_server/settings.example.json" --port 0 --db "$PLAY/game_server.sqlite" \
  --resources "$ROOT/build/release/bundles" \
  >"$SERVER_LOG" 2>&1 &
SERVER_PID=$!
trap 'kill "$SERVER_PID" 2>/dev/null || true; wait "$SERVER_PID" 2>/dev/null || true' EXIT

PORT=""
for _ in $(seq 1 100); do
  PORT="$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$SERVER_LOG" | head -n1)"
  [ -n "$PORT" ] && break
  if ! kill -0 "$SERVER_PID" 2>/dev/null; then cat "$SERVER_LOG" >&2; exit 1; fi
  sleep 0.1
done
[ -n "$PORT" ] || { echo "play: the game server did not start" >&2; cat "$SERVER_LOG" >&2; exit 1; }
echo "play: game server listening on 127.0.0.1:$PORT (log: $SERVER_LOG)"

# Point the game's development settings at this server.
OVERRIDE="$PLAY/settings.override.json"
printf '{ "API_Server_URL_Beta": "http://127.0.0.1:%s", "Res_Server_URL_Beta": "http://127.0.0.1:%s/res/" }\n' \
  "$PORT" "$PORT" >"$OVERRIDE"
GAME_SECRETS="$OVERRIDE" "$ROOT/build/release/src/game" --data "$PLAY/data" "$@"
