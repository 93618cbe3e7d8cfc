#!/bin/sh
# Installs the game's Windows installer $1 silently into a fresh Wine prefix
# $2, plays the road from the Start menu entry's command, uninstalls, and
# finds nothing of the game left in the prefix (files or registry).
set -eu
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$2"
mkdir -p "$2"
export WINEPREFIX="$(cd "$2" && pwd)" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wineserver -w
(cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) > "$WINEPREFIX.before"
start=$(date +%s%N)
wine "$setup" /S
wineserver -w
echo "installed in $((($(date +%s%N) - start) / 1000000)) ms"
programs="$WINEPREFIX/drive_c/Program Files/HAVLO"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/HAVLO.lnk"
[ -f "$programs/havlo.exe" ] || { echo "no havlo.exe in $programs" >&2; exit 1; }
[ -f "$link" ] || { echo "no Start menu entry $link" >&2; exit 1; }
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\HAVLO' /v DisplayVersion | tr -d '\r' | grep DisplayVersion
"$here/tests/windows/run-road.sh" 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\HAVLO.lnk'
wine "$programs/uninstall.exe" /S
wineserver -w
# The uninstaller runs from a copy of itself in the temporary folder, which
# Windows deletes as it restarts: the check restarts Wine's Windows once it ended.
for _ in $(seq 50); do [ -e "$programs" ] || break; sleep 0.2; done
wineserver -w
wineboot -r >/dev/null 2>&1
wineserver -w
(cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) > "$WINEPREFIX.after"
# Wine's restart deletes the copy but not its folder, left empty in the
# temporary folder: that alone is no trace of the game.
left=$(comm -13 "$WINEPREFIX.before" "$WINEPREFIX.after" | grep -i -e havlo -e '~nsu' | while read -r path; do
	case $path in ./users/*/Temp/~nsu*.tmp) [ -z "$(ls -A "$WINEPREFIX/drive_c/$path")" ] && continue ;; esac
	echo "$path"
done || true)
left=$left$(grep -il havlo "$WINEPREFIX"/*.reg || true)
if [ -n "$left" ]; then
	echo "left behind by the uninstaller:"
	echo "$left"
	exit 1
fi
echo "uninstalled: nothing of HAVLO left in the prefix"
