#!/usr/bin/env bash
# Plays a game on a private Xvfb display through the accessibility tree, visits
# every window and saves a picture of each, as a player sees it:
#   tools/screenshots.sh BINARY OUT_DIR [SCALE] [LANGUAGE]
# SCALE 2 draws the game at twice the pixel density (QT_SCALE_FACTOR=2).
# LANGUAGE is en (the default), da, nb, is or sv: the game speaks it as it would on a
# desktop in that language, e.g. `tools/screenshots.sh build/app/havlo /tmp/da 1 da`.
# Needs: xvfb, dbus, at-spi2-core, python3-gi, gir1.2-atspi-2.0, xdotool,
# imagemagick, openbox and x11-utils (openbox frames the windows).
set -euo pipefail
[[ $# -ge 2 && $# -le 4 ]] || { echo "usage: $0 BINARY OUT_DIR [SCALE] [LANGUAGE]" >&2; exit 2; }
exec "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/run-road.sh" "$1" --language "${4:-en}" --shots "$2" "${3:-1}"
