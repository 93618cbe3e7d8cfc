#!/usr/bin/env bash
# A player can always end the game: under a window manager that honours the
# windows' Motif hints, the game is played up to the "Farm Type?" chooser,
# every window is closed with Alt+F4, the chooser last, and the game must end
# by itself, successfully:
#   tests/e2e/run-quit.sh BINARY [metacity|openbox]
# It starts a private Xvfb, a private D-Bus session, the window manager in it
# (metacity by default) and the game, and ends each of them again, whatever
# happens. Needs: xvfb, dbus, xdotool, x11-utils (xprop) and the window manager.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh" "$@"
source "$here/to-chooser.sh" "$@"

gone() { [[ -z $(window "$1") ]]; }

await gone "Input Form" || fail "the input form stayed after Start"

# Alt+F4 is the window manager's own key: it goes to the window it has made
# active, not to a window named in the key event.
close() {
  local id
  id=$(window "$1")
  [[ -n $id ]] || fail "no window '$1' to close"
  xdotool windowactivate --sync "$id" key alt+F4
  await gone "$1" || fail "'$1' did not close with Alt+F4"
}
while read -r _ name; do
  [[ $name == "Farm Type?" ]] || close "$name"
done < <(windows)
close "Farm Type?"

ended() { ! kill -0 "$game" 2>/dev/null; }
await ended || fail "the game went on with no window visible"
status=0
wait "$game" || status=$?
((status == 0)) || fail "the game ended with status $status"
echo "every window closed with Alt+F4 under $manager; the game ended"
