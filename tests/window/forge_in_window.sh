#!/usr/bin/env bash
# Plays the real game in a window on a virtual display: clicks the loot chest as a player would, resizes
# the window to a landscape shape, equips the item there, closes the window, and finds the item in the save.
#   tests/window/forge_in_window.sh [BUILD_DIR]     (default build/release)
set -euo pipefail
build="${1:-build/release}"
game="$build/brick-and-bone"
playtest="$build/playtest"
close="$build/window_close"
for tool in "$game" "$playtest" "$close"; do
  [ -x "$tool" ] || { echo "window: $tool is not built" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=""
gamepid=""
cleanup() {
  [ -n "$gamepid" ] && kill "$gamepid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "window: $*" >&2
  [ -s "$work/game.log" ] && sed 's/^/window: game: /' "$work/game.log" >&2
  exit 1
}

# The save and its events live here, for the game and for the driver that reads the save afterwards.
export XDG_DATA_HOME="$work/data"
save="$XDG_DATA_HOME/brick-and-bone"
events="$save/events.jsonl"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# For a sanitizer build: what the leak check is told to pass over in the system's libraries.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp"

# A free display number comes back on file descriptor 3 once the server listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display"
export DISPLAY=":$(head -n1 "$work/display")"

"$game" >"$work/game.log" 2>&1 &
gamepid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Brick & Bone$' | head -n1) ||
  fail "no window named Brick & Bone appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"

# Where taps land, from the driver on a fresh save of its own with a screen of the window's current size:
# the script's `where` prints a point on that screen and its size.
where() {
  env -u DISPLAY "$playtest" --size "$WIDTH" "$HEIGHT" 2>"$work/driver.log"
}

# Clicks a driver's screen point, scaled to the window, every second until the game logs the event;
# a click that comes too early (the loading screen, a popup still on its way) lands on nothing.
click_until() {
  local px=$(($1 * WIDTH / screenW)) py=$(($2 * HEIGHT / screenH)) event=$3
  for _ in $(seq 30); do
    kill -0 "$gamepid" 2>/dev/null || fail "the game ended before $event"
    xdotool mousemove --window "$window" "$px" "$py" click 1
    sleep 1
    grep -q "\"name\":\"$event\"" "$events" 2>/dev/null && return 0
  done
  fail "clicking at $px,$py of ${WIDTH}x$HEIGHT gave no $event"
}
chest=$(printf 'start\nwhere LootForgeButton\n' | where) ||
  fail "the driver did not find the chest: $chest $(cat "$work/driver.log")"
read -r chestX chestY screenW screenH <<<"$chest"
click_until "$chestX" "$chestY" tap_loot_chest
# The chest rolls the item and brings up its popup; the new item goes to the empty slot. Meanwhile the
# player maximises the window on a landscape display, and the game fits itself to the new shape.
opened="${WIDTH}x$HEIGHT"
xdotool windowsize "$window" 1200 700
for _ in $(seq 50); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "${WIDTH}x$HEIGHT" = "1200x700" ] && break
  sleep 0.1
done
[ "${WIDTH}x$HEIGHT" = "1200x700" ] || fail "the window stayed ${WIDTH}x$HEIGHT when resized to 1200x700"
equip=$(where <<'SCRIPT'
start
tap LootForgeButton
until NewItemPopup/equipButton 5
wait 0.3
where NewItemPopup/equipButton
SCRIPT
) || fail "the driver did not find the equip button: $equip $(cat "$work/driver.log")"
read -r equipX equipY screenW screenH <<<"$equip"
sleep 1
click_until "$equipX" "$equipY" equip_item

# Closing the window quits the game, which saves on the way out.
"$close" "$window" || fail "the window could not be asked to close"
status=0
timeout 20 tail --pid="$gamepid" -f /dev/null || fail "the game did not quit after its window closed"
wait "$gamepid" || status=$?
gamepid=""
[ "$status" -eq 0 ] || fail "the game quit with status $status"
if grep -q '^\[\(error\|exception\)\]' "$work/game.log"; then fail "the game logged an error"; fi

inventory=$(printf 'get pl_inventory_data\n' | env -u DISPLAY "$playtest" --save "$save" 2>>"$work/driver.log") ||
  fail "the driver could not read the save: $(cat "$work/driver.log")"
grep -q '"equipmentsHad":\[{"Id":"[a-z_]*"' <<<"$inventory" || fail "the save holds no forged item: $inventory"
echo "window: forged and equipped $(grep -o '"Id":"[a-z_]*"' <<<"$inventory" | head -n1) in a window opened at $opened and resized to ${WIDTH}x$HEIGHT"
