#!/usr/bin/env bash
# The translations hold every text of the sources and no other, each one
# finished: lupdate over the sources, run on copies of the .ts files with the
# build's own options, changes nothing in them.
# Usage: current.sh LUPDATE SOURCES_LIST TS_FILE... -- LUPDATE_OPTION...
set -euo pipefail
lupdate=$1 sources=$2
shift 2
ts=()
while [ "$1" != -- ]; do ts+=("$1"); shift; done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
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
