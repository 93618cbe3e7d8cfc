#!/usr/bin/env bash
# Runs a screen test on X11, on a private Xvfb display, for what the offscreen
# platform lacks (the selection that a middle click pastes; with --accessible,
# Qt's accessibility on, as a screen reader turns it on, on a private session
# and accessibility bus):
#   tests/screens/on-x11.sh [--accessible] TEST [ARGUMENTS...]
set -euo pipefail

accessible=
if [[ $1 == --accessible ]]; then
  accessible=1
  shift
fi
test=$(realpath "$1")
shift
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/session.sh"
start_display
if [[ -n $accessible ]]; then
  start_session_bus
  start_accessibility_bus
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
QT_QPA_PLATFORM=xcb "$test" "$@"
