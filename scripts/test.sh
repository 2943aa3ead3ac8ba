#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless through ctest.
# SANITIZE=1 runs them on the sanitizer build (build-sanitize/): a memory
# error, a leak or undefined behaviour fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" scripts/build.sh
export QT_QPA_PLATFORM=offscreen
build_dir=build
if [ "${SANITIZE:-0}" = 1 ]; then
  build_dir=build-sanitize
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizer-suppressions.txt:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
