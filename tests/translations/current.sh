#!/usr/bin/env bash
# The translations hold every text of the sources and no other, each one
# finished: lupdate over the sources, run on copies of the .ts files with the
# build's own options, changes nothing in them. The sources are the
# checkout's own files, each there: nothing the build folder holds, which a
# translator's lupdate before a build would not find.
# Usage: current.sh LUPDATE SOURCES_LIST BUILD_DIR TS_FILE... -- LUPDATE_OPTION...
set -euo pipefail
lupdate=$1 sources=$2 build=$3
shift 3
ts=()
while [ "$1" != -- ]; do ts+=("$1"); shift; done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
while read -r source; do
    if [[ $source != /* || ! -f $source || $source == "$build"/* ]]; then
        echo "FAIL: $source is among the word sources, but not a file of the checkout" >&2
        status=1
    fi
done <"$sources"
copies=()
for file in "${ts[@]}"; do
    cp "$file" "$work/"
    copies+=("$work/$(basename "$file")")
    if grep -nE 'type="(unfinished|vanished|obsolete)"' "$file"; then
        echo "FAIL: $(basename "$file") has entries left to translate or no longer in the sources" >&2
        status=1
    fi
done
"$lupdate" -silent "@$sources" "$@" -ts "${copies[@]}"
for file in "${ts[@]}"; do
    if ! diff -u "$file" "$work/$(basename "$file")"; then
        echo "FAIL: $(basename "$file") is not current: build the target update_translations" >&2
        status=1
    fi
done
exit $status
