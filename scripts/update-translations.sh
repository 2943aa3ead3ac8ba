#!/usr/bin/env bash
# Collects the program's Italian texts into translations/velmoraradar_en.ts,
# where each one gets its English translation.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
dirs=()
for d in core archive ui app cli online stats tables systems forecast charts script editor; do
  [ -d "$d" ] && dirs+=("$d")
done
"$lupdate" -no-obsolete -locations none "${dirs[@]}" -ts translations/velmoraradar_en.ts
