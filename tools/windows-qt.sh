#!/bin/sh
# Builds Qt for 64-bit Windows from Debian's own source of the Qt this machine
# has (qt6-base-dev's version), once, into $1 (default
# /var/cache/havlo-windows/qt-<version>): Core, Gui, Widgets and Test, the
# windows and offscreen platforms, with Debian's host tools. Prints the folder.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
prefix=${1:-/var/cache/havlo-windows/qt-$version}
jobs=${HAVLO_QT_JOBS:-8}
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then echo "$prefix"; exit 0; fi
work=$prefix.work
mkdir -p "$work"
cd "$work"
if [ ! -d qtbase ]; then
	# A deb-src twin of each of the machine's own Debian entries, in a private
	# apt state, so that the system's sources stay as they are.
	mkdir -p apt/parts apt/lists/partial
	for f in /etc/apt/sources.list.d/*.sources; do
		grep -q '^Types:.*\bdeb\b' "$f" 2>/dev/null || continue
		sed 's/^Types:.*/Types: deb-src/' "$f" > "apt/parts/$(basename "$f")"
	done
	[ -f /etc/apt/sources.list ] && sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > apt/parts/list.list
	opts="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$work/apt/parts -o Dir::State::Lists=$work/apt/lists"
	# shellcheck disable=SC2086
	apt-get $opts -q update >&2
	# shellcheck disable=SC2086
	apt-get $opts -q source "qt6-base=$version" >&2
	mv "qt6-base-$upstream+dfsg" qtbase 2>/dev/null || mv qt6-base-*/ qtbase
fi
cmake -S qtbase -B build -G Ninja -Wno-dev \
	-DCMAKE_TOOLCHAIN_FILE="$here/cmake/windows-x86_64.cmake" \
	-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
	-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
	-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
	-DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
	-DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF \
	-DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF -DFEATURE_direct2d=ON -DFEATURE_tabletevent=OFF \
	-DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
	-DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
	-DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF >&2
cmake --build build --parallel "$jobs" >&2
cmake --install build >&2
rm -rf "$work"
echo "$prefix"
