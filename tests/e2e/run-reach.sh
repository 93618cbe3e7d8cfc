#!/usr/bin/env bash
# Every control of the road within the mouse's reach on a screen of a given
# size and scale, under a real window manager, with a panel:
#   tests/e2e/run-reach.sh BINARY WM WIDTHxHEIGHT SCALE [--shots DIR]
# WM is openbox or metacity; WIDTHxHEIGHT is the screen in its own pixels and
# SCALE the game's QT_SCALE_FACTOR, so 1920x1080 at 2 is 960x540 to the game
# (a fractional one too: at 1.5 it is 1280x720). A panel 40 × SCALE pixels
# high takes the bottom of the screen, as a desktop's task bar does. reach.py
# then plays the road to a household and its three windows with mouse clicks
# alone (see there what it checks); with --shots it saves a picture of the
# screen in DIR as each window shows, and on failure.
# Needs: xvfb, dbus, at-spi2-core, python3-gi, gir1.2-atspi-2.0, xdotool,
# x11-utils, the window manager, and imagemagick for --shots.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh" "$@"

binary=$(realpath "$1")
wm=$2
screen=$3
scale=$4
[[ $screen =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "the screen is WIDTHxHEIGHT, not '$screen'" >&2; exit 2; }
[[ $scale =~ ^[1-9][0-9]*(\.[0-9]+)?$ ]] || { echo "the scale is a number from 1, not '$scale'" >&2; exit 2; }
shots=
if [[ ${5:-} == --shots ]]; then
  shots=$(mkdir -p "$6" && cd "$6" && pwd)
fi
in_session 50 "$screen"

start_accessibility_bus
start_manager "$wm"
start_panel "$(awk -v scale="$scale" 'BEGIN {printf "%.0f", 40 * scale}')"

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
