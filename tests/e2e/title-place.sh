#!/usr/bin/env bash
# Where the title window opens under a real window manager, on a private
# 1280 × 1024 Xvfb display:
#   tests/e2e/title-place.sh BINARY WM SCALE
# WM is openbox or metacity. At scale 1 the outer frame's centre comes to the
# screen's centre within a pixel; at a scale where the window is larger than
# the screen, the frame's top-left corner and its whole title bar come onto
# it. Needs: xvfb, xdotool, x11-utils, dbus and the window manager.
set -euo pipefail

binary=$(realpath "$1")
wm=$2
scale=$3

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
start_display
start_manager "$wm"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$binary" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)

# Centred within a pixel (twice the centre, so that a half pixel stays
# whole), or, larger than the screen, its top-left corner and title bar on it.
placed() {
  local fx fy fw fh bar
  read -r fx fy fw fh bar < <(frame HAVLO) || return 1
  echo "$wm, scale $scale: frame $fx,$fy ${fw}x$fh, title bar $bar high" >"$work/place"
  if ((fw <= 1280 && fh <= 1024)); then
    local dx=$((2 * fx + fw - 1280)) dy=$((2 * fy + fh - 1024))
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2))
  else
    ((fx >= 0 && fx < 1280 && fy >= 0 && fy + bar <= 1024))
  fi
}

if ! AWAIT_TENTHS=100 await placed; then
  echo "the title window is not where it belongs: $(cat "$work/place" 2>/dev/null || echo 'never framed')" >&2
  cat "$work/game.log" >&2
  exit 1
fi
cat "$work/place"
