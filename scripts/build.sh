#!/usr/bin/env bash
# Configures and builds into build/. run.sh and test.sh build the same type
# (RelWithDebInfo unless BUILD_TYPE says otherwise), so one reuses the other's build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_type="${BUILD_TYPE:-RelWithDebInfo}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build build --parallel "$(nproc)"
