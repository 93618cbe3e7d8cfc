#!/bin/sh
# Start-up of the Windows game under Wine against the one-text program built
# the same way: wall time from launch until the probe ends the process at the
# first painted frame, the two interleaved, ROUNDS times each after 3 warm-up
# rounds, on a private Xvfb in the build's Wine prefix (its wineserver kept
# running, as on a desktop that has started a program before). Prints the
# median and quartiles of each in ms.
#   bench/startup/wine-startup.sh BUILD [ROUNDS]   (BUILD configured with -DHAVLO_BENCHMARKS=ON)
set -eu
build=$(cd "$1" && pwd)
rounds=${2:-30}
fds=$(mktemp -d)
exec 5>"$fds/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$fds"' EXIT
while [ ! -s "$fds/display" ]; do sleep 0.1; done
export DISPLAY=:$(head -n 1 "$fds/display")
wineserver -w
wineserver -p # the server stays between the runs
"$build/wine-run.sh" wineboot -i >/dev/null 2>&1
time_one() { # CASE: ms from launch to the end of the process
	start=$(date +%s%N)
	case $1 in
		game) "$build/wine-run.sh" "$build/havlo_startup_game.exe" >/dev/null 2>&1 ;;
		text) HAVLO_BASELINE=text WINEHAVLO_BASELINE=text "$build/wine-run.sh" "$build/havlo_startup_baseline.exe" >/dev/null 2>&1 ;;
	esac
	echo $((($(date +%s%N) - start) / 1000000))
}
for _ in 1 2 3; do time_one game >/dev/null; time_one text >/dev/null; done
: >"$fds/game"; : >"$fds/text"
for _ in $(seq "$rounds"); do time_one game >>"$fds/game"; time_one text >>"$fds/text"; done
for case in game text; do
	sort -n "$fds/$case" | awk -v c="$case" '{v[NR]=$1} END {printf "%s: median %d ms (quartiles %d, %d), %d runs\n", c, v[int((NR+1)/2)], v[int((NR+3)/4)], v[int((3*NR+1)/4)], NR}'
done
