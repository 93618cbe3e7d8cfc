# What the end-to-end scripts share: strict mode, `here` (this folder), a
# scratch folder, the processes they start, ended on every exit path, a
# private X display, a private session bus and a window manager. Sourced, not
# run, with the script's arguments as they are (it keeps them for in_session).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The plays find the game's controls by their English names, whatever the
# language of the desktop that runs them; the road in another language sets
# its own when it starts the game.
export LANGUAGE=en

session_arguments=("$@")
pids=()
session_owns_work=
work=${HAVLO_SESSION_WORK:-}
if [[ -z $work ]]; then
  work=$(mktemp -d)
  session_owns_work=1
fi

# Ends the processes started here, the last first, then removes the folder.
session_cleanup() {
  local i pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [[ -n $session_owns_work ]]; then rm -rf "$work"; fi
}
trap session_cleanup EXIT
trap 'exit 143' TERM INT

# Retries the command every tenth of a second until it succeeds, for five
# seconds (AWAIT_TENTHS tenths); its last try's status is the answer.
await() {
  local tries=${AWAIT_TENTHS:-50}
  for ((; tries > 1; tries--)); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# A private Xvfb on the first free display number (it writes the number to
# the file): start_display [WIDTHxHEIGHT]. Exports DISPLAY.
# With -noreset: by default the server resets whenever its last client leaves,
# and drops every client still opening its connection, so that a window
# manager or the game starting while an xprop poll ends could not open the
# display.
start_display() {
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  local xvfb=$!
  started() { [[ -s $work/display ]] || { kill -0 "$xvfb" 2>/dev/null && return 1; cat "$work/xvfb.log" >&2; exit 1; }; }
  AWAIT_TENTHS=150 await started || { echo "Xvfb gave no display" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$work/display")
}

# A session bus of this script's own, ended with the other processes (a bus
# that dbus-run-session starts outlives it when it is killed). Exports
# DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
  pids+=($!)
  AWAIT_TENTHS=100 await test -s "$work/bus" || { echo "no session bus" >&2; exit 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# openbox, metacity or KDE's kwin (X11, with its Breeze frame), and waits
# until it owns the screen. Metacity keeps its settings in memory, so that
# every key binding has its default (Alt+F4 closes the window) and no one's
# settings on disk are touched; kwin keeps its own in the scratch folder, and
# draws without compositing, which Xvfb has no GPU for. Without a session bus
# each gets one of its own; without the accessibility bridge metacity starts
# no accessibility bus.
start_manager() {
  case $1 in
    openbox) openbox >"$work/wm.log" 2>&1 & ;;
    metacity)
      [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || start_session_bus
      GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 metacity --replace --sm-disable >"$work/wm.log" 2>&1 &
      ;;
    kwin)
      [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || start_session_bus
      mkdir -p "$work/kwin"
      XDG_CONFIG_HOME=$work/kwin XDG_CACHE_HOME=$work/kwin XDG_DATA_HOME=$work/kwin KWIN_COMPOSE=N \
        QT_QPA_PLATFORM=xcb kwin_x11 --replace >"$work/wm.log" 2>&1 &
      ;;
    *) echo "no window manager '$1'" >&2; exit 2 ;;
  esac
  pids+=($!)
  managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  AWAIT_TENTHS=150 await managed || { echo "$1 did not take the screen" >&2; cat "$work/wm.log" "$work/xvfb.log" >&2; exit 1; }
}

# The accessibility bus, inside the private session bus; its registry starts
# on it when first asked. Asking only whether the bus has its owner yet starts
# no second one. Accessibility is then switched on over D-Bus, as a desktop's
# settings do: every release's launcher takes the org.a11y.Status property,
# where only the older ones know the --a11y= option. Its settings stay in
# memory, so that switching it on writes nothing to the user's.
start_accessibility_bus() {
  GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
  pids+=($!)
  local launcher=$!
  owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && return 0
    kill -0 "$launcher" 2>/dev/null || { cat "$work/at-spi.log" >&2; exit 1; }
    return 1
  }
  AWAIT_TENTHS=100 await owned || { echo "the accessibility bus did not start" >&2; exit 1; }
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
    string:org.a11y.Status string:IsEnabled | grep -q 'boolean true' ||
    { echo "the accessibility bus did not switch accessibility on" >&2; cat "$work/at-spi.log" >&2; exit 1; }
}

# Says what failed, then every log of the session that holds anything, and
# exits with status 1.
fail() {
  echo "$*" >&2
  local log
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- $(basename "$log"):" >&2; cat "$log" >&2; }
  done
  exit 1
}

# The calling script's session: on its first run, a private Xvfb of the
# screen given (1280x1024 by default), then the script again, with the same
# arguments, inside a private session bus that ends with it, for at most
# SECONDS; it exits with that run's status. In the run inside, it returns at
# once: the script goes on there, on the same display and scratch folder.
#   in_session SECONDS [WIDTHxHEIGHT]
in_session() {
  [[ -z $session_owns_work ]] && return
  start_display "${2:-}"
  HAVLO_SESSION_WORK=$work timeout --signal=TERM --kill-after=5 "$1" \
    dbus-run-session -- "$0" "${session_arguments[@]}" &
  pids+=($!)
  local status=0
  wait "${pids[-1]}" || status=$?
  exit "$status"
}

# The game's windows, its process id in `game`: each visible one, "id
# caption" a line; the one of a caption, compared whole and with its case
# (the untitled map's is "", the title's "HAVLO"); and its outer frame as the
# window manager draws it, "x y width height title-bar-height", once the
# manager has told its extents.
windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
    echo "$id $(xdotool getwindowname "$id" 2>/dev/null)"
  done
}
window() { windows | awk -v name="$1" 'substr($0, index($0, " ") + 1) == name { print $1; exit }'; }
frame() {
  local id x y w h left right top bottom
  id=$(window "$1")
  [[ -n $id ]] || return 1
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                                              /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
  [[ -n ${bottom:-} ]] || return 1
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom)) $top"
}

# A left click at a point of a window's client area, the window activated
# first: click CAPTION X Y.
click() {
  local id
  id=$(window "$1")
  [[ -n $id ]] || fail "no window '$1' to click in"
  xdotool windowactivate --sync "$id" mousemove --window "$id" "$2" "$3" click 1
}

# A panel HEIGHT pixels high along the bottom of the screen, as a desktop's
# task bar is, and waits until the window manager has taken it out of the work
# area (_NET_WORKAREA): start_panel HEIGHT.
start_panel() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/panel.py" "$1" >"$work/panel.log" 2>&1 &
  pids+=($!)
  local screen_height
  screen_height=$(xwininfo -root | awk '/Height:/ {print $2}')
  reserved() { xprop -root _NET_WORKAREA 2>/dev/null | awk -F'[=,]' -v want=$((screen_height - $1)) '$5 + 0 == want {ok = 1} END {exit !ok}'; }
  await reserved "$1" || { echo "the window manager kept the panel's $1 px in the work area: $(xprop -root _NET_WORKAREA)" >&2; cat "$work/panel.log" >&2; exit 1; }
  # And it lies where it reserves.
  at_bottom() { xwininfo -name panel | awk -v want=$((screen_height - $1)) '/Absolute upper-left Y/ {exit $4 != want}'; }
  await at_bottom "$1" || { echo "the panel is not at the bottom: $(xwininfo -name panel | grep Absolute)" >&2; exit 1; }
}
