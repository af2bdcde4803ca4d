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
export XDG_STATE_HOME=$prefix/state

app=com.vantrel.Ampora
expected=(bin/quillmoss bin/ampora share/applications/$app.desktop share/metainfo/$app.metainfo.xml
          share/icons/hicolor/scalable/apps/$app.svg share/systemd/user/ampora-record.service
          share/systemd/user/ampora-record.timer)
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
# The files a file manager opens with it are handed over as reports.
grep -qx 'Exec=quillmoss %F' "$prefix/share/applications/$app.desktop" || { echo "Exec is not quillmoss %F"; exit 1; }
grep -qx "Icon=$app" "$prefix/share/applications/$app.desktop" || { echo "Icon is not $app"; exit 1; }
"$appstreamcli" validate --no-net --pedantic "$prefix/share/metainfo/$app.metainfo.xml"

# The recording timer: it runs the installed command, and systemd accepts both units where it is present.
units=$prefix/share/systemd/user
grep -qxF "ExecStart=\"$prefix/bin/ampora\" --record" "$units/ampora-record.service" ||
  { echo "the service does not run the installed ampora:"; grep ExecStart "$units/ampora-record.service"; exit 1; }
grep -qx 'Persistent=true' "$units/ampora-record.timer" || { echo "the timer is not persistent"; exit 1; }
if command -v systemd-analyze >/dev/null; then
  # A user manager needs a runtime folder even to check files; a private one keeps the real one out of it.
  XDG_RUNTIME_DIR=$(mktemp -d -p "$prefix") systemd-analyze --user verify "$units/ampora-record.timer" \
    "$units/ampora-record.service"
else
  echo "systemd-analyze is missing: the units' own check is skipped"
fi
echo "linux install: ok"
