#!/usr/bin/env bash
# Writes pictures of the game to docs/pictures/ (PNG, 540 pixels wide): the
# lobby with the sample events, the world choice, the restaurant window, a
# level at 30 s of its time, the level-completed window, the store, the daily
# bonus, the hourly bonus, the settings window and every sample event's main window. Each picture's drawn texts go through tools/fit_check; a
# fault (and a picture the build did not paint) is printed and the script ends with status 1 after the last picture.
#   PICTURES_BUILD=test bash scripts/pictures.sh   use the test build (default: release)
# The loopback game server serves the sample events, as scripts/play.sh does;
# it is this script's and is stopped however the script ends.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FLAVOUR="${PICTURES_BUILD:-release}"
case "$FLAVOUR" in release | test) ;; *) echo "pictures: PICTURES_BUILD is release or test" >&2; exit 2 ;; esac
bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/build.sh" "$FLAVOUR" --target game game_server game_bundles
BUILD="$ROOT/build/$FLAVOUR"
GAME="$BUILD/src/game"
OUT="$ROOT/docs/pictures"
# Not build/<flavour>/pictures: the build paints the sprite atlases there.
WORK="$BUILD/picture_runs"
rm -rf "$WORK"
mkdir -p "$WORK" "$OUT"

SERVER_PID=""
stop_server() {
  [ -n "$SERVER_PID" ] || return 0
  kill "$SERVER_PID" 2>/dev/null || true
  for _ in $(seq 1 100); do
    kill -0 "$SERVER_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$SERVER_PID" 2>/dev/null || true
  wait "$SERVER_PID" 2>/dev/null || true
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

"$BUILD/tools/game_server/game_server" \
  --settings "$ROOT/tools/game_server/settings.example.json" --port 0 --db "$WORK/game_server.sqlite" \
  --resources "$BUILD/bundles" --activities "$BUILD/sample_events.json" >"$WORK/game_server.log" 2>&1 &
SERVER_PID=$!
PORT=""
for _ in $(seq 1 300); do
  PORT="$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$WORK/game_server.log" | head -n1)"
  [ -n "$PORT" ] && break
  if ! kill -0 "$SERVER_PID" 2>/dev/null; then cat "$WORK/game_server.log" >&2; exit 1; fi
  sleep 0.1
done
[ -n "$PORT" ] || { echo "pictures: the game server did not start" >&2; exit 1; }
printf '{ "API_Server_URL_Beta": "http://127.0.0.1:%s", "Res_Server_URL_Beta": "http://127.0.0.1:%s/res/" }\n' \
  "$PORT" "$PORT" >"$WORK/settings.override.json"

FAULTS=0
# shot NAME GAME_ARGS...: docs/pictures/NAME.png, on a data folder of its own.
shot() {
  local name="$1"
  shift
  local log="$WORK/$name.log"
  if ! GAME_SECRETS="$WORK/settings.override.json" "$GAME" --data "$WORK/$name" --snapshot "$OUT/$name.png" \
    --snapshot-width 540 --texts "$WORK/$name.txt" "$@" >"$log" 2>&1; then
    echo "pictures: $name: the game failed (log: $log)" >&2
    FAULTS=1
    return 0
  fi
  if ! python3 "$ROOT/tools/fit_check/fit_check.py" check "$WORK/$name.txt" >"$WORK/$name.fit" 2>&1; then
    echo "pictures: $name: texts that do not fit:" >&2
    grep -v ' faults$' "$WORK/$name.fit" >&2 || true
    FAULTS=1
  fi
  if grep -qE "atlas '[^']*' not found|sprite '[^']*' not found in atlas" "$log"; then
    echo "pictures: $name: pictures the build did not paint:" >&2
    grep -E "atlas '[^']*' not found|sprite '[^']*' not found in atlas" "$log" | sort -u >&2
    FAULTS=1
  fi
  if grep -q '^sprite ' "$WORK/$name.txt"; then
    echo "pictures: $name: sprite names on screen:" >&2
    grep '^sprite ' "$WORK/$name.txt" >&2
    FAULTS=1
  fi
  echo "pictures: $OUT/$name.png"
}
# shot_on_save NAME SAVE GAME_ARGS...: the same, starting from the fixture save
# tests/fixtures/saves/SAVE.
shot_on_save() {
  local name="$1" save="$2"
  shift 2
  if ! "$GAME" --install-save "$ROOT/tests/fixtures/saves/$save" --data "$WORK/$name" >"$WORK/$name.install.log" 2>&1; then
    echo "pictures: $name: the save $save did not install (log: $WORK/$name.install.log)" >&2
    FAULTS=1
    return 0
  fi
  shot "$name" "$@"
}

# The lobby once its pop-ups are closed and its event lists filled: after the store opened from it closes.
shot lobby --tap-button ShopButton --tap-button close
shot world_choice --tap-button IntegrationButton --tap-button ChooseTheWorldButton
shot restaurant --offline --restaurant 1
shot level_30s --autoplay --level 1011 --level-seconds 30 --seed 7
shot level_completed --autoplay --level 1011 --after-end 3 --seed 7
shot store --tap-button ShopButton
shot daily_bonus --tap-button IntegrationButton --tap-button DailyBonus
# The hourly bonus's entry shows from its unlock level on.
shot_on_save hourly_bonus progress_1031.json --tap-button CakeBg
shot settings --tap-button IntegrationButton --tap-button Set
# Every sample event's main window, as its lobby button opens it.
shot event_combo_master --tap-button ComboMaster
shot event_mystery_box --tap-button MysteryBox
shot event_timed_streak --tap-button WinStreakTimeBuff
# The window's first opening shows its step guide: the tap on its title meets
# the guide step first and finishes it, as its time-out would.
shot event_xmas --tap-button XmasButton --tap-button "Snowy Christmas"
# The Easter window's first opening walks through its guide; the picture is of a
# player who has done it.
shot_on_save event_easter easter2020_returning.json --tap-button Easter2020Button
shot event_fixture --tap-button FixtureEventButton
shot event_month_card --tap-button MonthCardBuy
shot event_weekly_diamonds --tap-button WeeklyDiamonds
shot event_hamburger_rush --tap-button HamburgerRush
shot event_color_rush --tap-button ColorRush
shot event_dessert_rush --tap-button DessertRush
shot event_piggy_bank --tap-button PiggyBank
shot event_piggy_bank_2022 --tap-button PiggyBank2022
shot event_endless_treasure --tap-button EndlessTreasure2022
shot event_win_streak --tap-button WinStreak
shot event_food_festival --tap-button FoodFestival
shot event_five_offers --tap-button FiveOffers
shot event_five_offers_2022 --tap-button FiveOffers2022
shot event_limit_offers --tap-button LimitOffers
shot event_magic_box --tap-button UpgradePackage
shot event_rogue_like --tap-button RogueLike
shot event_halloween_candy --tap-button HalloweenCandyButton
shot event_halloween_2020 --tap-button Halloween2020Button
shot event_christmas_2020 --tap-button Christmas2020
shot event_collect_challenge --tap-button CollectChallengeButtonController
# The flip cards' first opening walks through the board's guide; the picture is
# of a player who has done it.
shot_on_save event_flip_card flipcard_returning.json --tap-button ThanksGiving
# The express race's first opening walks through its own guide; the picture is
# of a player who has been in the race (its guide done).
shot_on_save event_express_race express_returning.json --tap-button ExpressCompete2021
# A first opening of the Halloween 2021 event pops its pass under the pass's
# guide; the pictures are of a player who has been in the event (its guides
# done): the decoration scene, and the pass its button opens.
shot_on_save event_halloween_2021 halloween2021_returning.json --tap-button Halloween2021
shot_on_save event_halloween_2021_pass halloween2021_returning.json --tap-button Halloween2021 \
  --tap-button Pass
exit "$FAULTS"
