#!/usr/bin/env bash
# Plays a game on a private Xvfb display through the accessibility tree, visits
# every window and saves a picture of each, as a player sees it:
#   tools/screenshots.sh BINARY OUT_DIR [SCALE]
# SCALE 2 draws the game at twice the pixel density (QT_SCALE_FACTOR=2).
# Needs: xvfb, dbus, at-spi2-core, python3-gi, gir1.2-atspi-2.0, xdotool and
# imagemagick; openbox, when installed (with x11-utils), frames the windows.
set -euo pipefail
[[ $# == 2 || $# == 3 ]] || { echo "usage: $0 BINARY OUT_DIR [SCALE]" >&2; exit 2; }
exec "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/run-road.sh" "$1" --shots "$2" "${3:-1}"
