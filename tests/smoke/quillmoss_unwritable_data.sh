#!/usr/bin/env bash
# Starts quillmoss as a user would with a data folder that cannot take a write: read-only, on a full disk, and
# with a folder where settings.json goes. Each time the window must come up (exit 0 and a PNG), and what was
# stored must stay as it was. The first two need a private mount namespace (root ignores permissions);
# where unshare cannot make one, they are skipped and the script exits 77 after the rest.
set -euo pipefail
quillmoss=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen AMPORA_SYSFS_ROOT="$sample" VANTREL_LOCALE=en
# No locale stored: the window stores one at start, which must fail harmlessly.
stored='{
  "themeMode": "dark"
}'

# Runs quillmoss with the data folder under $1, then checks the PNG and that $1/ampora is as it was.
# Used inside the namespaces too, so it comes as a script of its own.
cat >"$work/check.sh" <<'CHECK'
set -euo pipefail
base=$1 png=$2 quillmoss=$3 expected=$4
status=0
VANTREL_DATA_DIR="$base" "$quillmoss" --screenshot "$png" 2>"$png.err" || status=$?
[[ $status == 0 ]] || { echo "exit $status"; cat "$png.err"; exit 1; }
signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
[[ $signature == 89504e470d0a1a0a ]] || { echo "not a PNG: $signature"; exit 1; }
if [[ $expected == folder ]]; then
  [[ -d $base/ampora/settings.json ]] || { echo "the folder in the file's place is gone"; exit 1; }
else
  [[ $(cat "$base/ampora/settings.json") == "$expected" ]] || { echo "stored file changed:"; cat "$base/ampora/settings.json"; exit 1; }
fi
[[ ! -e $base/ampora/settings.json.tmp ]] || { echo "temporary file left behind"; exit 1; }
CHECK

namespace_ok=1
unshare -rm true 2>/dev/null || namespace_ok=0
skipped=0

# A folder where the file goes.
mkdir -p "$work/dir/ampora/settings.json"
bash "$work/check.sh" "$work/dir" "$work/dir.png" "$quillmoss" folder || { echo "settings path is a folder: failed"; exit 1; }
echo "settings path is a folder: ok"

if ((namespace_ok)); then
  # Read-only: the data folder bind-mounted read-only over itself.
  mkdir -p "$work/ro/ampora"
  printf '%s' "$stored" >"$work/ro/ampora/settings.json"
  unshare -rm bash -c 'mount --bind "$1/ampora" "$1/ampora" && mount -o remount,bind,ro "$1/ampora" &&
                       bash "$2" "$1" "$3" "$4" "$5"' _ "$work/ro" "$work/check.sh" "$work/ro.png" "$quillmoss" "$stored" ||
    { echo "read-only data folder: failed"; exit 1; }
  echo "read-only data folder: ok"

  # Full: a small tmpfs filled to the last block after the settings file is in place.
  mkdir -p "$work/full"
  unshare -rm bash -c 'mount -t tmpfs -o size=64k tmpfs "$1" && mkdir "$1/ampora" &&
                       printf "%s" "$5" >"$1/ampora/settings.json" &&
                       { dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null || true; } &&
                       bash "$2" "$1" "$3" "$4" "$5"' _ "$work/full" "$work/check.sh" "$work/full.png" "$quillmoss" "$stored" ||
    { echo "full disk: failed"; exit 1; }
  echo "full disk: ok"
else
  echo "read-only data folder and full disk: skipped, unshare cannot make a mount namespace here"
  skipped=1
fi
((skipped)) && exit 77
echo "quillmoss with unwritable data: ok"
