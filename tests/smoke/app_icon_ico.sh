#!/usr/bin/env bash
# Checks the Windows icon's directory: 16, 24, 32, 48 and 64 as 32-bit images, 128 and 256 as PNG.
set -euo pipefail
ico=$1
u16() { od -An -tu2 -j"$1" -N2 "$ico" | tr -d ' '; }
u32() { od -An -tu4 -j"$1" -N4 "$ico" | tr -d ' '; }
u8() { od -An -tu1 -j"$1" -N1 "$ico" | tr -d ' '; }

[[ $(u16 0) == 0 && $(u16 2) == 1 ]] || { echo "not an icon file"; exit 1; }
[[ $(u16 4) == 7 ]] || { echo "$(u16 4) images, not 7"; exit 1; }
sizes=(16 24 32 48 64 128 256)
for i in "${!sizes[@]}"; do
  entry=$((6 + 16 * i))
  size=${sizes[$i]}
  width=$(u8 "$entry")
  ((width == size % 256)) || { echo "image $i is $width wide, not $size"; exit 1; }
  offset=$(u32 $((entry + 12)))
  magic=$(od -An -tx1 -j"$offset" -N8 "$ico" | tr -d ' \n')
  if ((size >= 128)); then
    [[ $magic == 89504e470d0a1a0a ]] || { echo "image $size is not a PNG"; exit 1; }
  else
    # A BITMAPINFOHEADER (40 bytes) whose bit count, at 14, is 32.
    [[ $(u32 "$offset") == 40 && $(u16 $((offset + 14))) == 32 ]] || { echo "image $size is not 32-bit"; exit 1; }
  fi
done
echo "app icon: ok"
