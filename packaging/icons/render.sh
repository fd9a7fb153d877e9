#!/usr/bin/env bash
# Renders the icon's bitmaps, one for each size of the icon theme, from its drawings: the
# small sizes from the marks drawn on their own pixel grid, the others from the scalable
# drawing. The bitmaps are committed; run this after changing a drawing
# (rsvg-convert is in librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
id=io.github.hobtools.HobCalculator
for size in 16 24 32 48 64 128 256; do
  drawing=$id.svg
  [[ -f $id-$size.svg ]] && drawing=$id-$size.svg
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$drawing" -o "${size}x${size}/$id.png"
done
