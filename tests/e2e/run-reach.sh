#!/usr/bin/env bash
# Every control of the road within the mouse's reach on a screen of a given
# size and scale, under a real window manager, with a panel:
#   tests/e2e/run-reach.sh BINARY WM WIDTHxHEIGHT SCALE [--shots DIR]
# WM is openbox or metacity; WIDTHxHEIGHT is the screen in its own pixels and
# SCALE the game's QT_SCALE_FACTOR, so 1920x1080 at 2 is 960x540 to the game.
# A panel 40 × SCALE pixels high takes the bottom of the screen, as a desktop's
# task bar does. reach.py then plays the road to a household and its three
# windows with mouse clicks alone (see there what it checks); with --shots it
# saves a picture of the screen in DIR as each window shows, and on failure.
# Exits 77 (skipped) when the window manager or a tool is missing.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [[ ${1:-} != --inside-session ]]; then
  binary=$(realpath "$1")
  wm=$2
  screen=$3
  scale=$4
  [[ $screen =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "the screen is WIDTHxHEIGHT, not '$screen'" >&2; exit 2; }
  [[ $scale =~ ^[1-9][0-9]*$ ]] || { echo "the scale is a whole number, not '$scale'" >&2; exit 2; }
  shots=
  if [[ ${5:-} == --shots ]]; then
    shots=$(mkdir -p "$6" && cd "$6" && pwd)
  fi
  for tool in Xvfb "$wm" xdotool xprop xwininfo dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
  done
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "no python3-gi with Atspi: skipped"; exit 77; }
  if [[ -n $shots ]] && [[ ! -x /usr/bin/import ]]; then
    echo "no /usr/bin/import (imagemagick) for the pictures" >&2
    exit 2
  fi

  source "$here/session.sh"
  start_display "$screen"
  run_in_session 50 "${BASH_SOURCE[0]}" "$binary" "$wm" "$scale" "$shots"
fi

# Inside the private session bus.
work=$2
binary=$3
wm=$4
scale=$5
shots=$6
source "$here/session.sh"

start_accessibility_bus
start_manager "$wm"
start_panel $((40 * scale))

XDG_RUNTIME_DIR=$work QT_SCALE_FACTOR=$scale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
  "$binary" >"$work/game.log" 2>&1 &
pids+=($!)
game=$!

road=(--timeout 35 --pid "$game" --scale "$scale")
[[ -z $shots ]] || road+=(--shots "$shots")
status=0
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH=$here /usr/bin/python3 "$here/reach.py" "${road[@]}" || status=$?
if ((status != 0)) && [[ -s $work/game.log ]]; then
  echo "--- the game said:" >&2
  cat "$work/game.log" >&2
fi
exit "$status"
