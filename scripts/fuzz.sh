#!/usr/bin/env bash
# Builds the libFuzzer programs of fuzz/ with clang into build-fuzz/ and runs
# each for SECONDS (default 60) on a scratch copy of its seed corpus, so the
# tree's corpus never grows. Fails when any program finds a crash, a leak, a
# timeout or an out-of-memory; a finding is kept under build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/deps.sh

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DRADAR_FUZZ=ON -DRADAR_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_all --parallel "$(nproc)"

# The longest input worth trying per program: a few records or a page of text.
declare -A max_len=(
  [fuzz_archive_file]=4096
  [fuzz_table_file]=4608
  [fuzz_system_catalog]=4096
  [fuzz_ticket_lines]=8192
  [fuzz_version_info]=20480
)
default_max_len=65536
# Seeds that live with the tests, read but never added to.
declare -A test_seeds=(
  [fuzz_script_source]="tests/script/golden/pascal tests/script/golden/basic"
  [fuzz_script_formatter]="tests/script/golden/pascal"
)

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
# Each program must stay within rss_limit_mb, so a reader that takes memory out
# of proportion to its input shows up here as an out-of-memory finding. The
# sanitizer's quarantine of freed blocks (256 MB by default) would count
# against that limit without being the program's own memory.
rss_limit_mb=512
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:quarantine_size_mb=64"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
findings="$PWD/build-fuzz/findings"
mkdir -p "$findings"

failed=0
for program in build-fuzz/fuzzers/fuzz_*; do
  name="$(basename "$program")"
  corpus="$scratch/$name"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then
    cp -r "fuzz/corpus/$name/." "$corpus/"
  fi
  log="$scratch/$name.log"
  set +e
  # shellcheck disable=SC2086 # the seed folders are a list
  "$program" "$corpus" ${test_seeds[$name]:-} -max_total_time="$seconds" -max_len="${max_len[$name]:-$default_max_len}" \
    -timeout=10 -rss_limit_mb="$rss_limit_mb" -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" >"$log" 2>&1
  status=$?
  set -e
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  if [ "$status" -eq 0 ]; then
    echo "$name: ${runs:-?} runs, nothing found"
  else
    failed=1
    echo "$name: ${runs:-?} runs, FOUND (exit $status):"
    grep -E "ERROR: |SUMMARY: |broken promise|runtime error|Test unit written" "$log" | head -n 12
    cp "$log" "$findings/$name.log"
  fi
done
exit "$failed"
