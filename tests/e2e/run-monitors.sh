#!/usr/bin/env bash
# Two monitors side by side, the player on the second (the pointer there),
# under openbox:
#   tests/e2e/run-monitors.sh BINARY WIDTHxHEIGHT
# The first monitor is 1920x1080, the second WIDTHxHEIGHT to its right, both
# on one X screen. The title must open centred on the second monitor; then,
# played with mouse clicks, the map, the key variables, the chooser and the
# bishop's household, stock, land and community each at its design place
# counted from the second monitor's top-left corner, moved onto that monitor
# the least where it does not fit.
# Needs: xvfb, openbox, xdotool, x11-utils and x11-xserver-utils (xrandr).
source "$(dirname "${BASH_SOURCE[0]}")/session.sh" "$@"

binary=$(realpath "$1")
[[ $2 =~ ^([1-9][0-9]*)x([1-9][0-9]*)$ ]] || { echo "the monitor is WIDTHxHEIGHT, not '$2'" >&2; exit 2; }
width=${BASH_REMATCH[1]}
height=${BASH_REMATCH[2]}
left=1920
start_display "$((left + width))x$((height > 1080 ? height : 1080))"
# The screen's one output becomes the first monitor; the second has none.
xrandr --setmonitor FIRST "$left/508x1080/286+0+0" screen >/dev/null
xrandr --setmonitor SECOND "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))+$left+0" none >/dev/null
start_manager openbox
xdotool mousemove $((left + width / 2)) $((height / 2))

QT_QPA_PLATFORM=xcb "$binary" >"$work/game.log" 2>&1 &
pids+=($!)
game=$!

# Where a frame of that size belongs: at X, Y from the second monitor's
# corner, moved onto the monitor the least; or centred on it.
expected() { # WIDTH HEIGHT X Y, or WIDTH HEIGHT centred
  local w=$1 h=$2 x y
  if [[ $3 == centred ]]; then
    x=$((left + (width - w) / 2)) y=$(((height - h) / 2))
  else
    x=$((left + $3)) y=$4
    ((x + w > left + width)) && x=$((left + width - w))
    ((y + h > height)) && y=$((height - h))
  fi
  echo "$((x < left ? left : x)) $((y < 0 ? 0 : y))"
}

# placed CAPTION X Y (or CAPTION centred): waits for the window there.
placed() {
  local caption=$1 fx fy fw fh
  at() {
    read -r fx fy fw fh _ < <(frame "$caption") || return 1
    echo "'$caption' at $fx,$fy, ${fw}x$fh; belongs at $(expected "$fw" "$fh" "${@:2}")" >"$work/place"
    [[ "$fx $fy" == "$(expected "$fw" "$fh" "${@:2}")" ]]
  }
  AWAIT_TENTHS=100 await at "$@" || fail "$(cat "$work/place" 2>/dev/null || echo "'$caption' did not show")"
  cat "$work/place"
}

placed HAVLO centred
click HAVLO 340 588 # "Enter"
placed "" 337 216
click "" 228 144
placed "Input Form" 375 82
click "Input Form" 436 20  # "Apply Default Values"
click "Input Form" 221 580 # "Start"
placed "Farm Type?" 566 98
click "Farm Type?" 56 56   # "Bishop"
placed "Bishop Household" 215 351
click "Bishop Household" 172 380 # "View Stock Details"
placed "Your Stock" 281 159
click "Bishop Household" 172 420 # "View Your Land"
placed "Your Land" 219 170
click "Bishop Household" 172 460 # "View Your Community"
placed "Your Community" 369 146
echo "every window on the second monitor ($2), at its design place there"
