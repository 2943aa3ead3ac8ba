#!/bin/bash
# Installs the build into a fresh prefix and checks what a desktop needs: the
# layout, a desktop entry and AppStream metadata that validate, and a first
# start that seeds the user's data folder from the shipped defaults.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/VelmoraRadar bin/radar-cli bin/radar-drawserver \
         share/velmoraradar/RadarExtr.dat share/velmoraradar/RadarTab.dat \
         share/velmoraradar/RadarSis1.dat share/velmoraradar/RadarSis2.dat \
         share/applications/org.velmoraradar.VelmoraRadar.desktop \
         share/metainfo/org.velmoraradar.VelmoraRadar.metainfo.xml \
         share/icons/hicolor/48x48/apps/velmoraradar.png \
         share/icons/hicolor/256x256/apps/velmoraradar.png \
         share/man/man1/radar-cli.1; do
    [ -e "$prefix/$f" ] || { echo "missing after install: $f" >&2; exit 1; }
done
ls "$prefix"/share/velmoraradar/skins/* >/dev/null

desktop-file-validate "$prefix/share/applications/org.velmoraradar.VelmoraRadar.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.velmoraradar.VelmoraRadar.metainfo.xml" >/dev/null

# A first start as a new user: the data goes to the user's folder, seeded.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share
info=$("$prefix/bin/radar-cli" --lang en info)
user=$XDG_DATA_HOME/VelmoraRadar
cmp "$prefix/share/velmoraradar/RadarExtr.dat" "$user/RadarExtr.dat"
[ -w "$user/RadarExtr.dat" ] || { echo "the user's archive is not writable" >&2; exit 1; }
grep -q "^Draws: [1-9]" <<<"$info" || { echo "unexpected info: $info" >&2; exit 1; }
# Nothing was written beside the installed programs.
[ "$(ls "$prefix/bin")" = "$(printf 'VelmoraRadar\nradar-cli\nradar-drawserver')" ] ||
    { echo "files appeared in bin: $(ls "$prefix/bin")" >&2; exit 1; }
echo "install layout and first start: ok"
