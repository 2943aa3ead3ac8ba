#!/usr/bin/env bash
# Takes the pictures of the user guide from the real windows, in Italian and
# in English, into help/images/<it|en>/. Run it after a window changes, then
# rebuild so the guide embeds the new pictures.
#
# With "--sheet DIR" it writes instead, into DIR, one contact sheet of every
# window per language and skin, to look over all of them at once.
set -euo pipefail
cd "$(dirname "$0")/.."
ninja -C build -j2 make-help-screenshots
if [[ "${1:-}" == --sheet ]]; then
  build/tools/make-help-screenshots --sheet "${2:?usage: $0 [--sheet DIR]}"
else
  build/tools/make-help-screenshots help/images
fi
