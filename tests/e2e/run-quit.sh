#!/usr/bin/env bash
# A player can always end the game: under a window manager that honours the
# windows' Motif hints, the game is played up to the "Farm Type?" chooser,
# every window is closed with Alt+F4, the chooser last, and the game must end
# by itself, successfully:
#   tests/e2e/run-quit.sh BINARY [metacity|openbox]
# It starts a private Xvfb, a private D-Bus session, the window manager in it
# (metacity by default) and the game, and ends each of them again, whatever
# happens. Needs: xvfb, dbus, xdotool, x11-utils (xprop) and the window manager.
set -euo pipefail

if [[ ${1:-} != --inside-session ]]; then
  binary=$(realpath "$1")
  manager=${2:-metacity}
  work=$(mktemp -d)
  pids=()
  cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
  }
  trap cleanup EXIT
  trap 'exit 143' TERM INT

  # Xvfb takes the first free display number and writes it to the file.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "${pids[0]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
  done
  [[ -s $work/display ]] || { echo "Xvfb gave no display" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$work/display")

  # The private session bus ends with the script that runs inside it.
  timeout --signal=TERM --kill-after=5 90 \
    dbus-run-session -- "${BASH_SOURCE[0]}" --inside-session "$binary" "$work" "$manager" &
  pids+=($!)
  wait "${pids[-1]}"
  exit $?
fi

# Inside the private session bus.
binary=$2
work=$3
manager=$4
pids=()
cleanup() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
trap 'exit 143' TERM INT

fail() {
  echo "$*" >&2
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- $(basename "$log"):" >&2; cat "$log" >&2; }
  done
  exit 1
}

# Waits up to five seconds for the command to succeed.
await() {
  for _ in $(seq 50); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# Settings kept in memory leave every key binding at its default (Alt+F4
# closes the window) and touch no one's settings on disk; without the
# accessibility bridge, metacity starts no accessibility bus.
case $manager in
  metacity) GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 metacity --replace --sm-disable >"$work/wm.log" 2>&1 & ;;
  openbox) openbox >"$work/wm.log" 2>&1 & ;;
  *) echo "no window manager '$manager'" >&2; exit 2 ;;
esac
pids+=($!)
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
await managed || fail "$manager did not take the screen"

QT_QPA_PLATFORM=xcb "$binary" >"$work/game.log" 2>&1 &
pids+=($!)
game=$!

# The visible windows of the game, one "id name" a line. Names are compared
# whole and with their case: the untitled map is "havlo", the title "HAVLO".
windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
    echo "$id $(xdotool getwindowname "$id" 2>/dev/null)"
  done
}
window() { windows | awk -v name="$1" 'substr($0, index($0, " ") + 1) == name { print $1; exit }'; }
shows() { [[ -n $(window "$1") ]]; }
gone() { [[ -z $(window "$1") ]]; }

# A left click at a point of the window's client area.
click() {
  local id
  id=$(window "$1")
  [[ -n $id ]] || fail "no window '$1' to click in"
  xdotool windowactivate --sync "$id" mousemove --window "$id" "$2" "$3" click 1
}

await shows HAVLO || fail "the title did not show"
click HAVLO 340 588 # "Enter"
await shows havlo || fail "the map did not show after Enter"
click havlo 228 144
await shows "Input Form" || fail "the input form did not show after a click on the map"
click "Input Form" 436 20  # "Apply Default Values"
click "Input Form" 221 580 # "Start"
await shows "Farm Type?" || fail "the chooser did not show after Start"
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
