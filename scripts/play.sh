#!/usr/bin/env bash
# Sets up, builds and runs the game's main job: the loopback game server on a
# free port of 127.0.0.1 serving the API, the built asset bundles and the
# sample events (build/release/sample_events.json, with their bundles), and
# the game pointed at it, tapping Play on its login screen. Extra arguments go
# to `game` (default: --seconds 12 --play); PLAY_SERVER_ARGS (split at white
# space, may be empty) go to the server after the script's own, so a given
# --activities FILE replaces the sample events. The server is this script's:
# it is stopped however the script ends.
# PLAY_BUILT=1 takes the release tree as it is (no set-up, no build: the
# tests that run the documented commands), PLAY_DIR the folder of the
# server's files and of the default data folder (default build/play).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${PLAY_BUILT:-0}" != 1 ]; then
  bash "$ROOT/scripts/setup.sh"
  bash "$ROOT/scripts/build.sh" release --target game game_server game_bundles
fi
if [ $# -eq 0 ]; then set -- --seconds 12 --play; fi
for arg in "$@"; do
  if [ "$arg" = "--help" ] || [ "$arg" = "-h" ]; then exec "$ROOT/build/release/src/game" --help; fi
done
SERVER_ARGS=()
read -r -a SERVER_ARGS <<<"${PLAY_SERVER_ARGS:-}" || true

PLAY="${PLAY_DIR:-$ROOT/build/play}"
mkdir -p "$PLAY"
SERVER_LOG="$PLAY/game_server.log"
SERVER_PID=""
GAME_PID=""
# Stops a child of this script: SIGTERM, then SIGKILL after 10 s.
stop_child() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
stop_children() {
  stop_child "$GAME_PID"
  stop_child "$SERVER_PID"
}
trap stop_children EXIT
# A signal ends the script through its EXIT trap, so its children go too.
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

"$ROOT/build/release/tools/game_server/game_server" \
  --settings "$ROOT/tools/game_server/settings.example.json" --port 0 --db "$PLAY/game_server.sqlite" \
  --resources "$ROOT/build/release/bundles" --activities "$ROOT/build/release/sample_events.json" \
  ${SERVER_ARGS[@]+"${SERVER_ARGS[@]}"} \
  >"$SERVER_LOG" 2>&1 &
SERVER_PID=$!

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
# The game runs as a child waited for, so a signal to the script is taken at
# once (the trap stops the game and the server); its exit status is the script's.
GAME_SECRETS="$OVERRIDE" "$ROOT/build/release/src/game" --data "$PLAY/data" "$@" &
GAME_PID=$!
STATUS=0
wait "$GAME_PID" || STATUS=$?
GAME_PID=""
exit "$STATUS"
