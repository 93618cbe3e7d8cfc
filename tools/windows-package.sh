#!/bin/sh
# Makes $1/HAVLO-<version>-win64.zip and $1/HAVLO-<version>-setup.exe from the
# Windows build in $1: the installed folder, with every date the
# SOURCE_DATE_EPOCH's and the zip's entries in a fixed order, so that the same
# clone gives the same bytes.
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
epoch=${SOURCE_DATE_EPOCH:?SOURCE_DATE_EPOCH is needed for a reproducible package}
name=HAVLO-$version
folder=$build/package/$name
rm -rf "$build/package"
cmake --install "$build" --prefix "$folder" --strip >/dev/null
find "$folder" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} + # Debian's DLLs carry their symbols
find "$folder" -exec touch -h -d "@$epoch" {} +
rm -f "$build/$name-win64.zip"
(cd "$build/package" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -9 -@ "$build/$name-win64.zip")
makensis -V2 -DVERSION="$version" -DSOURCE="$folder" -DOUTFILE="$build/$name-setup.exe" "$here/data/windows/havlo.nsi"
ls -l "$build/$name-win64.zip" "$build/$name-setup.exe"
