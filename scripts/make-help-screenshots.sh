#!/usr/bin/env bash
# Takes the pictures of the user guide from the real windows, in Italian and
# in English, into help/images/<it|en>/. Run it after a window changes, then
# rebuild so the guide embeds the new pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
ninja -C build -j2 make-help-screenshots
build/tools/make-help-screenshots help/images
