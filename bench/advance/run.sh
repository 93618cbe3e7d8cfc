#!/usr/bin/env bash
# The year advance benchmark on a private Xvfb and session bus:
#   bench/advance/run.sh [--accessibility] [--callgrind] BENCH [--advances N,N...]
# With --accessibility, the accessibility bus runs in the session with a
# listener registered as a screen reader registers (listener.py), and the
# game's accessibility bridge is on. With --callgrind, the bench runs under
# callgrind, which counts the advances alone, and the instructions of one
# advance are said after its rows.
# Needs: xvfb, dbus, at-spi2-core, python3-gi, gir1.2-atspi-2.0; valgrind for --callgrind.
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/session.sh" "$@"
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

accessibility= callgrind=
while [[ ${1:-} == --accessibility || ${1:-} == --callgrind ]]; do
  [[ $1 == --accessibility ]] && accessibility=1 || callgrind=1
  shift
done
[[ $# -ge 1 ]] || { echo "usage: $0 [--accessibility] [--callgrind] BENCH [--advances N,N...]" >&2; exit 2; }
bench=$(realpath "$1")
shift
in_session 7200

export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
if [[ -n $accessibility ]]; then
  start_accessibility_bus
  /usr/bin/python3 "$bench_dir/listener.py" >"$work/listener.log" 2>&1 &
  pids+=($!)
  listener=$!
  AWAIT_TENTHS=100 await grep -q '^ready' "$work/listener.log" || fail "the listener did not register"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
else
  export NO_AT_BRIDGE=1 QT_ACCESSIBILITY=0
fi

if [[ -z $callgrind ]]; then
  "$bench" "$@" || fail "the bench failed"
else
  valgrind --tool=callgrind --toggle-collect='*AdvanceYears*' --callgrind-out-file="$work/callgrind.out" \
    "$bench" "$@" 2>"$work/valgrind.log" | tee "$work/rows"
  ((PIPESTATUS[0] == 0)) || fail "the bench failed under callgrind"
  total=$(awk '/^(summary|totals):/ {total = $2} END {print total}' "$work/callgrind.out")
  awk -v total="$total" '$2 == "advances" {n += $1} END {printf "%.0f instructions per advance\n", total / n}' "$work/rows"
fi
# What the listener took shows that the bridge was on.
if [[ -n $accessibility ]]; then
  kill "$listener"
  wait "$listener" || true
  grep '^the listener' "$work/listener.log"
fi
