#!/bin/sh
# Plays the road (road.py) of the Windows game under Wine on a private Xvfb
# with openbox framing the windows, in the Wine prefix WINEPREFIX:
#   run-road.sh COMMAND [--language LANG] [--scale S] [--shots DIR]
# COMMAND starts the game (a havlo.exe, or the Start menu's HAVLO.lnk); the
# game speaks LANG as it does on a Windows desktop in that language.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [--language LANG] [--scale S] [--shots DIR]" >&2; exit 2; }
command=$1; shift
language=en scale=1 previous=
for argument in "$@"; do
	case $previous in --language) language=$argument ;; --scale) scale=$argument ;; esac
	previous=$argument
done
here=$(cd "$(dirname "$0")" && pwd)
: "${WINEPREFIX:?the Wine prefix to play in}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
# A Wine session still running in the prefix would keep the display it began on.
wineserver -w
fds=$(mktemp -d)
exec 5>"$fds/display"
# A screen that holds every window at the scale asked for.
Xvfb -displayfd 5 -screen 0 "$(awk -v s="$scale" 'BEGIN { printf "%dx%dx24", 1400 * s, 1050 * s }')" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$fds"' EXIT
while [ ! -s "$fds/display" ]; do sleep 0.1; done
export DISPLAY=:$(head -n 1 "$fds/display")
openbox >/dev/null 2>&1 &
case $language in en) locale=en_US.UTF-8 ;; *) locale=$(echo "$language" | sed 's/^nb$/nb_NO/;s/^da$/da_DK/;s/^is$/is_IS/;s/^sv$/sv_SE/').UTF-8 ;; esac
case $command in
	*.lnk) LANG=$locale LC_ALL=$locale WINEQT_SCALE_FACTOR=$scale wine start /wait "$command" & ;;
	*) LANG=$locale LC_ALL=$locale WINEQT_SCALE_FACTOR=$scale wine "$command" & ;;
esac
/usr/bin/python3 "$here/road.py" "$@"
