#!/usr/bin/env bash
# Where the title window opens under a real window manager, on a private
# 1280 × 1024 Xvfb display:
#   tests/e2e/title-place.sh BINARY WM SCALE
# WM is openbox or metacity. At scale 1 the outer frame's centre is the
# screen's centre within a pixel; at a scale where the window is larger than
# the screen, the frame's top-left corner and its whole title bar are on it.
# Exits 77 (skipped) when the window manager or the X tools are missing.
set -euo pipefail

binary=$(realpath "$1")
wm=$2
scale=$3
for tool in Xvfb "$wm" xdotool xprop xwininfo dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_display
start_manager "$wm"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$binary" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)

# The frame of the window, as the window manager draws it: the client area's
# place on the screen less the frame's extents.
frame() {
  local id=$1 x y w h left right top bottom
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                                              /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
  [[ -n ${bottom:-} ]] || return 1
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom)) $top"
}

# The window is placed again once it is framed: wait until its frame stays put.
id= last= now=
for _ in $(seq 100); do
  sleep 0.2
  [[ -n $id ]] || id=$(xdotool search --onlyvisible --pid "$game" --name '^HAVLO$' 2>/dev/null | head -n1 || true)
  [[ -n $id ]] || continue
  now=$(frame "$id" 2>/dev/null || true)
  [[ -n $now && $now == "$last" ]] && break
  last=$now
done
[[ -n $now && $now == "$last" ]] || { echo "the title window did not settle" >&2; cat "$work/game.log" >&2; exit 1; }

read -r fx fy fw fh bar <<<"$now"
echo "$wm, scale $scale: frame $fx,$fy ${fw}x$fh, title bar $bar high"
if (( fw <= 1280 && fh <= 1024 )); then
  # Twice the centre, so that a half pixel stays whole.
  dx=$(( 2 * fx + fw - 1280 )); dy=$(( 2 * fy + fh - 1024 ))
  (( dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2 )) || { echo "not centred: off by $dx/2, $dy/2" >&2; exit 1; }
else
  (( fx >= 0 && fx < 1280 && fy >= 0 && fy + bar <= 1024 )) || { echo "title bar off the screen" >&2; exit 1; }
fi
