#!/usr/bin/env bash
# Installs the build into a fresh prefix as a user would, then checks that every file is where Linux desktops
# look for it and that the desktop's own validators accept the .desktop and metainfo files.
set -euo pipefail
build=$1
desktop_file_validate=$2
appstreamcli=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

app=com.vantrel.Ampora
expected=(bin/quillmoss bin/ampora share/applications/$app.desktop share/metainfo/$app.metainfo.xml
          share/icons/hicolor/scalable/apps/$app.svg)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app.png")
done
for file in "${expected[@]}"; do
  [[ -f $prefix/$file ]] || { echo "missing: $file"; exit 1; }
done
for program in quillmoss ampora; do
  [[ -x $prefix/bin/$program ]] || { echo "not executable: bin/$program"; exit 1; }
done
# Each PNG is as large as the folder it is in says.
for size in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
  actual=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [[ $actual == "${size}x${size}" ]] || { echo "$png is $actual"; exit 1; }
done
# The installed command runs from its new place.
[[ $("$prefix/bin/ampora" --version) == 0.1.0 ]] || { echo "installed ampora does not run"; exit 1; }

"$desktop_file_validate" "$prefix/share/applications/$app.desktop"
grep -qx 'Exec=quillmoss' "$prefix/share/applications/$app.desktop" || { echo "Exec is not quillmoss"; exit 1; }
grep -qx "Icon=$app" "$prefix/share/applications/$app.desktop" || { echo "Icon is not $app"; exit 1; }
"$appstreamcli" validate --no-net --pedantic "$prefix/share/metainfo/$app.metainfo.xml"
echo "linux install: ok"
