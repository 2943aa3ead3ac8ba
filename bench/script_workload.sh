#!/bin/bash
# Times the pair-count workload of bench/script_workload: the whole
# `radar-cli script` run in each dialect, beside CPython 3 and Lua 5.4 doing
# the same from a CSV of the draws. Prints the median of RUNS runs (5 unless
# given) in milliseconds and checks that all four print the same counts.
# Usage: bench/script_workload.sh   (after a build in build/, or BUILD_DIR)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/../build}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/make-sample-archive" "$work/RadarExtr.dat" 7000 >/dev/null
"$build/bin/radar-cli" --data-dir "$work" export --format csv --output "$work/draws.csv"

# Median wall time of `runs` runs of the command, in milliseconds; the
# command's output goes to $work/out.
median_ms() {
    local times=()
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" >"$work/out"
        end=$(date +%s%N)
        times+=($(((end - start) / 1000000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

expected=""
report() {
    local name=$1
    shift
    local ms
    ms=$(median_ms "$@")
    local result
    result=$(cat "$work/out")
    if [ -z "$expected" ]; then
        expected=$result
    elif [ "$result" != "$expected" ]; then
        echo "$name printed '$result', expected '$expected'" >&2
        exit 1
    fi
    printf '%-22s %6s ms   %s\n' "$name" "$ms" "$result"
}

report "radar-cli (Pascal)" "$build/bin/radar-cli" --data-dir "$work" script "$here/script_workload/pairs.pas"
report "radar-cli (Basic)" "$build/bin/radar-cli" --data-dir "$work" script "$here/script_workload/pairs.bas"
report "CPython 3" python3 "$here/script_workload/pairs.py" "$work/draws.csv"
if command -v lua5.4 >/dev/null; then
    report "Lua 5.4" lua5.4 "$here/script_workload/pairs.lua" "$work/draws.csv"
else
    echo "Lua 5.4 not installed (apt-get install lua5.4)"
fi
