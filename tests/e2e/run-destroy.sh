#!/usr/bin/env bash
# Another program may destroy the game's X11 windows (`xdotool windowclose`,
# that is XDestroyWindow); each must count as closed:
#   tests/e2e/run-destroy.sh BINARY [openbox|metacity|none]
# First the title alone is destroyed, and the game must end by itself,
# successfully. Then destroy.py plays on through the accessibility tree,
# destroys the chooser, a stock window and the map while other windows show,
# and each destroyed window must come back on its next show; the last visible
# window destroyed, the game must end, successfully. The game must print no X
# error on the way. It starts a private Xvfb, a private D-Bus session with the
# AT-SPI bus in it, the window manager (openbox by default; none for none) and
# the game, and ends each of them again, whatever happens.
# Needs: xvfb, dbus, xdotool, x11-utils (xprop), at-spi2-core, python3-gi,
# gir1.2-atspi-2.0 and the window manager.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh" "$@"

binary=$(realpath "$1")
manager=${2:-openbox}
in_session 90

[[ $manager == none ]] || start_manager "$manager"

# The game's exit status once it has ended by itself; fails if it goes on.
ended_well() {
  local game=$1 status=0
  ended() { ! kill -0 "$game" 2>/dev/null; }
  AWAIT_TENTHS=100 await ended || fail "the game went on with no window visible"
  wait "$game" || status=$?
  ((status == 0)) || fail "the game ended with status $status"
  # Touching a destroyed window draws errors from the X server.
  ! grep 'XCB error' "$work/game.log" >&2 || fail "the game printed X errors"
}

# Qt prints the X server's errors among its X11 debugging messages.
export QT_LOGGING_RULES=qt.qpa.xcb.debug=true

# The title, the only window at start, destroyed: the game ends.
QT_QPA_PLATFORM=xcb "$binary" >"$work/game.log" 2>&1 &
pids+=($!)
game=$!
title() { xdotool search --onlyvisible --pid "$game" --name '^HAVLO$' 2>/dev/null | head -n1; }
shown() { [[ -n $(title) ]]; }
await shown || fail "the title did not show"
xdotool windowclose "$(title)"
ended_well "$game"
echo "under ${manager/none/no window manager}: the title destroyed, the game ended"

# Every other case, on the road through the accessibility tree.
start_accessibility_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
  "$binary" >"$work/game.log" 2>&1 &
pids+=($!)
game=$!
/usr/bin/python3 "$here/destroy.py" --timeout 60 --pid "$game" || fail "destroy.py failed"
ended_well "$game"
echo "under ${manager/none/no window manager}: destroyed windows count as closed and come back"
