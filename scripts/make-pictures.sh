#!/usr/bin/env bash
# Draws the home screen's pictures again from their SVG masters in pictures/: each becomes a
# lossless WebP in web/img at three times the size the home screen shows it at, so a
# phone paints it sharp, and without parsing an SVG document on the page's main thread.
# Needs Debian's librsvg2-bin (rsvg-convert) and webp (cwebp):
# `scripts/install-deps.sh --picture-sources` installs them. The build uses the committed files.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A name and its size in pixels: a game's picture shows at 3.25rem on its tile (4.5rem on the
# game's card, where it need not be as sharp), the sound icons at 26px, the hourglass at 3.5rem.
draw() {
  local name=$1 size=$2
  rsvg-convert -w "$size" -h "$size" "pictures/$name.svg" -o "$work/$name.png"
  cwebp -quiet -lossless -z 9 "$work/$name.png" -o "web/img/$name.webp"
}
for game in $(seq 1 14); do draw "game$game" 156; done
draw sound-on 78
draw sound-off 78
draw hourglass 168
