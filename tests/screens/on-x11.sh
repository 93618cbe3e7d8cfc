#!/usr/bin/env bash
# Runs a screen test on X11, on a private Xvfb display, for what the offscreen
# platform lacks (the selection that a middle click pastes):
#   tests/screens/on-x11.sh TEST [ARGUMENTS...]
set -euo pipefail

test=$(realpath "$1")
shift
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/session.sh"
start_display
QT_QPA_PLATFORM=xcb "$test" "$@"
