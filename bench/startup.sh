#!/bin/bash
# Start-up time and idle memory of the program on the shipped sample archive,
# beside a bare Qt window: the time from launch to the main window's first
# paint, and the resident memory a second later. Median of RUNS runs (7
# unless given). Runs on the offscreen platform unless QT_QPA_PLATFORM is set.
# Usage: bench/startup.sh   (after a build in build/, or BUILD_DIR)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/../build}
runs=${RUNS:-7}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} RADAR_STARTUP_PROBE=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program's own folder, as scripts/run.sh starts it, copied so that the
# runs leave nothing behind.
cp -r "$build/bin/." "$work/"

# Prints "MS KB": launch to first paint, and the resident memory.
probe() {
    local start out
    start=$(date +%s%3N)
    out=$("$@")
    local painted rss
    painted=$(awk '/^painted/ {print $2}' <<<"$out")
    rss=$(awk '/^rss_kb/ {print $2}' <<<"$out")
    echo "$((painted - start)) $rss"
}

median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

measure() {
    local name=$1
    shift
    local results=()
    for _ in $(seq "$runs"); do
        results+=("$(probe "$@")")
    done
    local ms kb
    ms=$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)
    kb=$(printf '%s\n' "${results[@]}" | awk '{print $2}' | median)
    printf '%-28s %6s ms to first paint   %6s MB resident\n' "$name" "$ms" "$((kb / 1024))"
}

measure "bare Qt window" "$build/bench/bare_window"
measure "VelmoraRadar (sample data)" "$work/VelmoraRadar"
