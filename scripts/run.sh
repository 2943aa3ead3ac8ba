#!/usr/bin/env bash
# Installs what is missing, builds, and starts VelmoraRadar on the shipped
# sample data in build/bin/. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" scripts/build.sh
exec build/bin/VelmoraRadar "$@"
