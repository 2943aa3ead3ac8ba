#!/usr/bin/env bash
# Configures and builds. run.sh and test.sh build the same type into build/
# (RelWithDebInfo unless BUILD_TYPE says otherwise), so one reuses the other's
# build; SANITIZE=1 builds with the address and undefined-behaviour sanitizers
# into build-sanitize/ instead, without the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
build_type="${BUILD_TYPE:-RelWithDebInfo}"
if [ "${SANITIZE:-0}" = 1 ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
    -DRADAR_SANITIZE=ON -DRADAR_BUILD_BENCH=OFF >/dev/null
  cmake --build build-sanitize --parallel "$(nproc)"
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
  cmake --build build --parallel "$(nproc)"
fi
