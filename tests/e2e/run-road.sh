#!/usr/bin/env bash
# Plays the road of a game through the accessibility tree, as a screen reader
# would, on a display and buses of its own:
#   tests/e2e/run-road.sh BINARY
#   tests/e2e/run-road.sh BINARY --shots DIR [SCALE]
# It starts a private Xvfb, a private D-Bus session with the AT-SPI bus in it,
# the game with its accessibility bridge on, and road.py, and ends each of
# them again, whatever happens.
# With --shots, road.py goes on to every window of the game and saves a
# picture of each in DIR, the game drawn at SCALE (QT_SCALE_FACTOR) on a screen
# that many times larger, and framed by openbox when it is installed.
# Needs: xvfb, dbus, at-spi2-core, python3-gi, gir1.2-atspi-2.0; for --shots
# also xdotool and imagemagick, and x11-utils with openbox.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [[ ${1:-} != --inside-session ]]; then
  binary=$(realpath "$1")
  shots=
  scale=1
  if [[ ${2:-} == --shots ]]; then
    scale=${4:-1}
    [[ $scale =~ ^[1-9][0-9]*$ ]] || { echo "the scale is a whole number, not '$scale'" >&2; exit 2; }
    shots=$(mkdir -p "$3" && cd "$3" && pwd)
  fi
  # Every window with its pictures takes longer than the road alone.
  limit=${ROAD_TIMEOUT:-$([[ -n $shots ]] && echo 180 || echo 60)}
  source "$here/session.sh"

  screen=1280x1024
  [[ -n $shots ]] && screen=$((1400 * scale))x$((1050 * scale))
  start_display "$screen"

  # A window manager puts its frames round the windows in the pictures. The
  # game starts once openbox owns the screen, so its first window is framed too.
  if [[ -n $shots ]] && command -v openbox >/dev/null; then
    start_manager openbox
  fi

  run_in_session $((limit + 15)) "${BASH_SOURCE[0]}" "$binary" "$limit" "$shots" "$scale"
fi

# Inside the private session bus.
work=$2
binary=$3
limit=$4
shots=$5
scale=$6
source "$here/session.sh"

start_accessibility_bus

road=()
if [[ -n $shots ]]; then
  export QT_SCALE_FACTOR=$scale
  road=(--shots "$shots")
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
  "$binary" >"$work/game.log" 2>&1 &
pids+=($!)
game=$!

status=0
/usr/bin/python3 "$here/road.py" --timeout "$limit" --pid "$game" "${road[@]}" || status=$?
if ((status != 0)); then
  echo "--- the game said:" >&2
  cat "$work/game.log" >&2
fi
exit "$status"
