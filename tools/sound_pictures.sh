#!/usr/bin/env bash
# The spectrograms of all of the game's sounds in one picture, a tile per sound with its
# name, in the order the game names them. The docs picture:
#
#   tools/sound_pictures.sh docs/sounds.png
#
#   tools/sound_pictures.sh OUTPUT.png [BUILD_DIR]
#
# BUILD_DIR is where Brixa was built (default: build/ beside this folder). Brixa writes the
# sounds with --export-sounds; sox draws each spectrogram (0 to 12 kHz, a second wide: a
# longer sound is cut at the tile's right edge), ImageMagick's montage puts them together.
# Needs sox and ImageMagick.
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 OUTPUT.png [BUILD_DIR]" >&2
  exit 2
fi
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${2:-$repo/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$build/app/Brixa" --export-sounds "$work/wav"
# The game's order, as ui/sound.h lists the names (ls would sort them alphabetically).
mapfile -t names < <(sed -n '/kSoundNames{/,/};/p' "$repo/ui/sound.h" | grep -o '"[A-Za-z]*"' | tr -d '"')
[[ $(ls "$work/wav" | wc -l) -eq ${#names[@]} ]] || { echo "$0: the names in ui/sound.h are not the files written" >&2; exit 1; }
tiles=()
for name in "${names[@]}"; do
  # Every tile one second long at the same scale, so that lengths compare at a glance (the
  # padding of a sound a second long or longer is cut off again: sox would warn of it).
  sox -V1 -D "$work/wav/$name.wav" "$work/$name-1s.wav" rate 24k pad 0 1.0 trim 0 1
  sox -D "$work/$name-1s.wav" -n spectrogram -x 240 -y 120 -z 90 -r -o "$work/$name.png"
  tiles+=(-label "$name" "$work/$name.png")
done
montage "${tiles[@]}" -tile 5x -geometry +4+4 -background "#202020" -fill white -pointsize 13 -depth 8 -colors 256 "$1"
echo "wrote $1"
