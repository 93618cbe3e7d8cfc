#!/bin/sh
# `make test-windows`: in the Windows build $1, under Wine on a private Xvfb
# with the build's own Wine prefix, the core, start-up, screen and monkey
# tests; the road of the built game in English and in Danish; and the
# installer in a fresh prefix of its own (tools/windows-install-check.sh).
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
fds=$(mktemp -d)
exec 5>"$fds/display"
Xvfb -displayfd 5 -screen 0 1400x1050x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'WINEPREFIX="$build/wine-prefix" wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$fds"' EXIT
while [ ! -s "$fds/display" ]; do sleep 0.1; done
export DISPLAY=:$(head -n 1 "$fds/display")
"$build/wine-run.sh" wineboot -i >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure -j6
for language in en da; do
	WINEPREFIX="$build/wine-prefix" "$here/tests/windows/run-road.sh" "$build/package/HAVLO-$version/havlo.exe" \
		--language "$language"
done
"$here/tools/windows-install-check.sh" "$build/HAVLO-$version-setup.exe" "$build/wine-install"
