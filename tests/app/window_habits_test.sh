#!/usr/bin/env bash
# The game's window among other windows, as a desktop player meets it, on a 1366 x 768 screen with
# a window manager that frames windows (run inside a virtual X server of that size):
# - the first window fits the screen with its frame, in the game's portrait shape;
# - its class is the desktop entry's StartupWMClass, so shells tie it to its launcher;
# - destroyed by another client, it saves its place and the game ends with 0;
# - reopened, it stands exactly where it was left, run after run;
# - the run's log says what wrote it, when the scene opened and when the game quit.
# Usage: window_habits_test.sh CNYPLAY DESKTOP_FILE WORK
set -euo pipefail
cnyplay=$1
desktop_file=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
export SDL_RENDER_DRIVER=software ALSOFT_DRIVERS=null

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

openbox --sm-disable >/dev/null 2>&1 &
window_manager=$!
trap 'kill "$window_manager" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# Starts the game on the start menu with the data folder $1; sets $game and $window.
start_game() {
  "$cnyplay" --data-dir "$1" >"$work/game.out" 2>&1 &
  game=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game" | head -1) ||
    fail "no window appeared: $(cat "$work/game.out")"
  sleep 0.5  # the window is placed once its frame is known
}

# "X Y WIDTH HEIGHT" of the window's own area on the screen.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# "LEFT RIGHT TOP BOTTOM" of the frame the window manager draws round it.
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# Waits for the game to end and checks it ended with 0.
expect_clean_end() {
  local code=0
  wait "$game" || code=$?
  [ "$code" -eq 0 ] || fail "the game ended with $code after $1: $(cat "$work/game.out")"
  if grep -q "X Error" "$work/game.out"; then
    fail "X errors after $1: $(cat "$work/game.out")"
  fi
}

data="$work/data"
start_game "$data"
read -r x y width height <<<"$(client_geometry "$window")"
read -r left right top bottom <<<"$(frame_extents "$window")"
[ "$top" -gt 0 ] || fail "the window manager drew no title bar"
[ $((y - top)) -ge 0 ] && [ $((x - left)) -ge 0 ] ||
  fail "the frame starts off screen: window at $x,$y, frame $left $right $top $bottom"
[ $((y + height + bottom)) -le 768 ] && [ $((x + width + right)) -le 1366 ] ||
  fail "the frame ends off screen: window ${width}x$height at $x,$y"
# 540 x 960, shrunk: the same shape to a pixel.
[ $((height * 540 / 960 - width)) -ge -1 ] && [ $((height * 540 / 960 - width)) -le 1 ] ||
  fail "the first window is ${width}x$height, not of the game's 540 x 960 shape"
[ $((y - top + height + top + bottom)) -ge 760 ] ||
  fail "the first window (${width}x$height) is smaller than the screen needs"

class=$(xprop -id "$window" WM_CLASS | sed 's/.*= //')
wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ -n "$wanted" ] || fail "$desktop_file has no StartupWMClass"
[ "$class" = "\"$wanted\", \"$wanted\"" ] || fail "the window's class is $class, not $wanted"

# The player moves it; another client destroys it.
xdotool windowmove "$window" 100 50
sleep 0.5
read -r moved_x moved_y _ _ <<<"$(client_geometry "$window")"
xdotool windowclose "$window"
expect_clean_end "another client destroyed its window"

for run in 1 2 3; do
  start_game "$data"
  read -r x y w h <<<"$(client_geometry "$window")"
  [ "$x,$y" = "$moved_x,$moved_y" ] && [ "${w}x$h" = "${width}x$height" ] ||
    fail "run $run opened ${w}x$h at $x,$y, not ${width}x$height at $moved_x,$moved_y where it was left"
  # Escape on the start menu quits.
  xdotool key --window "$window" Escape
  expect_clean_end "Escape on the start menu (run $run)"
done

# The last run's log says what wrote it and when, when its scene opened and when the game quit.
log="$data/cnyplay.log"
head -1 "$log" | grep -Eq '^CNY Play [0-9.]+: log of [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} [+-][0-9]{4} on ' ||
  fail "the log's first line is \"$(head -1 "$log")\""
grep -Eq '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:.]{12} \[info\] Scene CS_StartMenu opens$' "$log" ||
  fail "the log does not say when the start menu opened: $(cat "$log")"
tail -1 "$log" | grep -q '\[info\] The game quits in CS_StartMenu after [0-9]* frames$' ||
  fail "the log does not end with the game quitting: $(cat "$log")"
echo "the window fits, keeps its class, ends cleanly when destroyed and reopens where it was left"
