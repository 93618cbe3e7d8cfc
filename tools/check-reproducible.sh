#!/usr/bin/env bash
# Checks that the Debian package is reproducible: makes it twice with
# `make package`, each time in a fresh clone of this checkout's HEAD, the two
# clones in different folders and made more than a minute apart (so that the
# paths, the files' checkout times and the clock all differ), and compares
# the two .deb files byte for byte. On a difference it names what differs:
# diffoscope's report when diffoscope is installed, else the archive members,
# the file lists and the unpacked files that differ.
#   tools/check-reproducible.sh [--keep]   (--keep leaves the clones for a look)
# The clones go into a new folder under $TMPDIR (or /tmp), which is removed
# when the packages are the same and left in place when they differ.
# Exits 0 only when the two packages are identical.
set -euo pipefail

keep=false
[[ ${1:-} == --keep ]] && keep=true

checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && git rev-parse --show-toplevel)
if [[ -n $(git -C "$checkout" status --porcelain --untracked-files=no) ]]; then
  echo "note: the clones take HEAD; changes not committed are not in them" >&2
fi
# The package's dates come from the last commit, as `make package` takes them,
# not from whatever the caller's shell holds.
unset SOURCE_DATE_EPOCH
# Two cores are shared with other builds here; CMake's build honours this.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/havlo-reproducible.XXXXXX")
identical=false
cleanup() {
  if $identical && ! $keep; then
    rm -rf "$scratch"
  else
    echo "clones and logs left in $scratch"
  fi
}
trap cleanup EXIT

# build NAME FOLDER: clones HEAD into FOLDER, runs `make package` there (its
# output into NAME.log) and links the package made as NAME.deb.
build() {
  local name=$1 folder=$2 start=$SECONDS
  git clone --quiet --no-hardlinks "$checkout" "$folder"
  echo "== $name: make package in $folder ($(git -C "$folder" log -1 --format='%h %s'))"
  if ! make -C "$folder" --no-print-directory package >"$scratch/$name.log" 2>&1; then
    tail -n 30 "$scratch/$name.log"
    echo "== $name: make package failed; see $scratch/$name.log"
    exit 2
  fi
  ln -s "$(ls "$folder"/build-package/havlo_*.deb)" "$scratch/$name.deb"
  echo "== $name: $(basename "$(readlink "$scratch/$name.deb")") in $((SECONDS - start)) s"
}

first_clone=$SECONDS
build first "$scratch/first/havlo"
# The second clone's files are checked out, and its build runs, at least a
# minute after the first's.
wait_for=$((61 - (SECONDS - first_clone)))
if ((wait_for > 0)); then
  echo "== waiting $wait_for s"
  sleep "$wait_for"
fi
build second "$scratch/second/in/a/deeper/folder/havlo"

first=$scratch/first.deb
second=$scratch/second.deb
if cmp -s "$first" "$second"; then
  identical=true
  echo "== identical: $(sha256sum <"$first" | cut -d' ' -f1)"
  exit 0
fi

echo "== the two packages differ"
if command -v diffoscope >/dev/null; then
  diffoscope "$first" "$second" || true
  exit 1
fi
# The members of the ar archive, …
for member in $(ar t "$first") $(ar t "$second" | grep -vxF -f <(ar t "$first")); do
  if ! cmp -s <(ar p "$first" "$member") <(ar p "$second" "$member"); then
    echo "member $member differs"
  fi
done
# … the file lists with their owners, modes, sizes and dates, …
if ! diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >"$scratch/lists.diff"; then
  echo "the file lists differ ($scratch/lists.diff):"
  head -n 20 "$scratch/lists.diff"
fi
# … and the files themselves, control files included, each with the
# readable texts that tell them apart (a folder, a date).
dpkg-deb -R "$first" "$scratch/first.unpacked"
dpkg-deb -R "$second" "$scratch/second.unpacked"
(cd "$scratch/first.unpacked" && find . -type f) | sort | while read -r path; do
  a=$scratch/first.unpacked/$path b=$scratch/second.unpacked/$path
  if [[ ! -f $b ]]; then
    echo "only in the first: $path"
  elif ! cmp -s "$a" "$b"; then
    echo "file $path differs: $(cmp -l "$a" "$b" 2>/dev/null | wc -l) bytes"
    diff <(strings -a -n 8 "$a") <(strings -a -n 8 "$b") | head -n 20 || true
  fi
done
(cd "$scratch/second.unpacked" && find . -type f) | sort | while read -r path; do
  [[ -f $scratch/first.unpacked/$path ]] || echo "only in the second: $path"
done
exit 1
