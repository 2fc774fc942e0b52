#!/usr/bin/env bash
# A first window follows the scale the desktop asks for (GDK_SCALE, else the X resource Xft.dpi),
# on a screen large enough for it to need no shrinking (run inside a virtual X server of at
# least 2400 x 2100). Usage: window_scale_test.sh CNYPLAY WORK
set -euo pipefail
cnyplay=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
export SDL_RENDER_DRIVER=software ALSOFT_DRIVERS=null

# GDK_SCALE (or "-"), Xft.dpi (or "-"), and the size the first window must have.
cases=(
  "- - 540x960"
  "2 - 1080x1920"
  "- 144 810x1440"
  "2 144 1080x1920"
  "- 96 540x960"
)
run=0
for case in "${cases[@]}"; do
  read -r gdk_scale dpi expected <<<"$case"
  run=$((run + 1))
  if [ "$dpi" = "-" ]; then
    xprop -root -remove RESOURCE_MANAGER
  else
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
  fi
  environment=(env -u GDK_SCALE)
  [ "$gdk_scale" = "-" ] || environment=(env "GDK_SCALE=$gdk_scale")
  "${environment[@]}" "$cnyplay" --data-dir "$work/data$run" >"$work/game.out" 2>&1 &
  game=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game" | head -1)
  size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  xdotool key --window "$window" Escape
  wait "$game"
  if [ "$size" != "$expected" ]; then
    echo "FAIL: with GDK_SCALE $gdk_scale and Xft.dpi $dpi the first window is $size, not $expected" >&2
    exit 1
  fi
done
echo "the first window follows GDK_SCALE and Xft.dpi"
