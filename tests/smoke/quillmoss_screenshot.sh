#!/usr/bin/env bash
# Starts quillmoss as a user would, on a sample machine, among arguments it does not know, and checks the PNG
# it leaves: 1100 × 760, the window's size; and that a target it cannot write whole fails with exit 1 and
# leaves nothing behind.
set -euo pipefail
quillmoss=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen VANTREL_DATA_DIR="$work/data" XDG_STATE_HOME="$work/state" AMPORA_SYSFS_ROOT="$sample" \
  VANTREL_LOCALE=en

# Arguments it does not know are the application's, which ignores them.
"$quillmoss" --no-such-option -x --screenshot "$work/window.png" word
signature=$(od -An -tx1 -N8 "$work/window.png" | tr -d ' \n')
[[ $signature == 89504e470d0a1a0a ]] || { echo "not a PNG: $signature"; exit 1; }
size=$(od -An -tu1 -j16 -N8 "$work/window.png" | awk '{print $3*256+$4 "x" $7*256+$8}')
[[ $size == 1100x760 ]] || { echo "window is $size, not 1100x760"; exit 1; }

status=0
"$quillmoss" --screenshot "$work/no/such/folder/window.png" 2>"$work/err" || status=$?
[[ $status == 1 ]] || { echo "unwritable target gave exit $status"; exit 1; }
grep -q "cannot write" "$work/err" || { echo "no reason given:"; cat "$work/err"; exit 1; }
# A write cut short (a file size limit stands for a full disk; the signal ignored, writes fail with EFBIG)
# leaves no file and no temporary file, and says so.
status=0
mkdir -p "$work/cut"
(trap '' XFSZ; ulimit -f 1; exec "$quillmoss" --screenshot "$work/cut/window.png") 2>"$work/err" || status=$?
[[ $status == 1 ]] || { echo "a cut-off write gave exit $status"; exit 1; }
[[ -z $(ls -A "$work/cut") ]] || { echo "left behind: $(ls -A "$work/cut")"; exit 1; }
grep -q "cannot write" "$work/err" || { echo "no reason given:"; cat "$work/err"; exit 1; }

# A device, and a link at FILE, are refused; what the link points at is left as it was.
for target in /dev/full link; do
  status=0
  if [[ $target == link ]]; then
    echo precious >"$work/victim"
    ln -s "$work/victim" "$work/link.png"
    target=$work/link.png
  fi
  "$quillmoss" --screenshot "$target" 2>"$work/err" || status=$?
  [[ $status == 1 ]] || { echo "--screenshot $target gave exit $status"; exit 1; }
  grep -q "cannot write" "$work/err" || { echo "no reason given for $target:"; cat "$work/err"; exit 1; }
done
[[ $(cat "$work/victim") == precious ]] || { echo "wrote through the link"; exit 1; }
echo "quillmoss screenshot: ok"
