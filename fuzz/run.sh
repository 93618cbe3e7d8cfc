#!/usr/bin/env bash
# Builds the number-text fuzz targets with clang++ (libFuzzer, ASan, UBSan)
# into BUILD_DIR and runs each for SECONDS (default 60).
#   fuzz/run.sh BUILD_DIR [SECONDS]
# New corpus entries and crash files stay in BUILD_DIR; the seeds in
# fuzz/corpus/ are only read. Exits nonzero when a target finds anything.
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 BUILD_DIR [SECONDS]" >&2
  exit 2
fi
build=$(mkdir -p "$1" && cd "$1" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
cxx=${CXX_FUZZ:-clang++}

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -Wall -Wextra -Wpedantic -Werror -I "$root/core" -I "$here")
core_sources=("$root/core/NumberText.cpp" "$root/core/NumberTextPosix.cpp" "$root/core/Scenario.cpp")

# target name, source, longest input
targets=(
  "strtoint StrToIntFuzz.cpp 256"
  "strtofloat StrToFloatFuzz.cpp 256"
  "readscenario ReadScenarioFuzz.cpp 1024"
)

for entry in "${targets[@]}"; do
  read -r name source _ <<<"$entry"
  echo "== building $name"
  "$cxx" "${flags[@]}" "$here/$source" "${core_sources[@]}" -o "$build/$name"
done

status=0
for entry in "${targets[@]}"; do
  read -r name _ max_len <<<"$entry"
  mkdir -p "$build/corpus/$name" "$build/crashes"
  log="$build/$name.log"
  echo "== running $name for ${seconds}s"
  set +e
  "$build/$name" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name-" "$build/corpus/$name" "$here/corpus/$name" >"$log" 2>&1
  rc=$?
  set -e
  runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo "?")
  if [[ $rc -ne 0 ]]; then
    echo "$name: FAILED (exit $rc) after $runs inputs; see $log and $build/crashes/"
    grep -E 'ERROR|runtime error|deadly signal|Test unit written' "$log" | head -5 || true
    status=1
  else
    echo "$name: $runs inputs, nothing found"
  fi
done
exit $status
