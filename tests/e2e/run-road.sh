#!/usr/bin/env bash
# Plays the road of a game through the accessibility tree, as a screen reader
# would, on a display and buses of its own:
#   tests/e2e/run-road.sh BINARY [--language LANG]
#   tests/e2e/run-road.sh BINARY [--language LANG] --shots DIR [SCALE]
# It starts a private Xvfb, a private D-Bus session with the AT-SPI bus in it,
# the game with its accessibility bridge on, and road.py, and ends each of
# them again, whatever happens.
# With --shots, road.py goes on to every window of the game and saves a
# picture of each in DIR, the game drawn at SCALE (QT_SCALE_FACTOR) on a screen
# that many times larger, and framed by openbox.
# With --language, the game speaks LANG (en, or a language of
# translations/havlo_LANG.ts), chosen as a player on a desktop in English
# chooses it, by LANGUAGE; English without it.
# Needs: xvfb, dbus, at-spi2-core, python3-gi, gir1.2-atspi-2.0; for --shots
# also xdotool, imagemagick, openbox and x11-utils.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh" "$@"

source "$here/language.sh"
shots=
scale=1
if [[ ${1:-} == --shots ]]; then
  scale=${3:-1}
  [[ $scale =~ ^[1-9][0-9]*$ ]] || { echo "the scale is a whole number, not '$scale'" >&2; exit 2; }
  shots=$(mkdir -p "$2" && cd "$2" && pwd)
elif [[ $# != 0 ]]; then
  echo "usage: $0 BINARY [--language LANG] [--shots DIR [SCALE]]" >&2
  exit 2
fi
# Every window with its pictures takes longer than the road alone.
limit=${ROAD_TIMEOUT:-$([[ -n $shots ]] && echo 180 || echo 60)}
in_session $((limit + 15)) "$([[ -n $shots ]] && echo $((1400 * scale))x$((1050 * scale)))"

# A window manager puts its frames round the windows in the pictures. The
# game starts once openbox owns the screen, so its first window is framed too.
road=(--language "$language")
if [[ -n $shots ]]; then
  start_manager openbox
  export QT_SCALE_FACTOR=$scale
  road+=(--shots "$shots")
fi
start_accessibility_bus

# The game takes its language from LANGUAGE, as a desktop in English sets it
# for a player who reads another language, whatever this shell's own is;
# English too, so that a runner's desktop language does not change the road.
# Where the messages' locale is C, LANGUAGE is left aside, as gettext does.
env -u LC_ALL -u LC_MESSAGES LANG=en_GB.UTF-8 LANGUAGE=$language \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
  "$binary" >"$work/game.log" 2>&1 &
pids+=($!)
game=$!

status=0
/usr/bin/python3 "$here/road.py" --timeout "$limit" --pid "$game" "${road[@]}" || status=$?
if ((status != 0)); then
  echo "--- the game said:" >&2
  cat "$work/game.log" >&2
fi
exit "$status"
