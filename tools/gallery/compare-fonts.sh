#!/usr/bin/env bash
# Every window looks the same whatever font the desktop sets: the gallery is
# run with the default font and again with a large application font, and
# each window's picture must be the same in both runs.
#
#   compare-fonts.sh GALLERY SUITE_FOLDER
set -euo pipefail
gallery="$1" suite="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$gallery" "$suite" "$work/default" 2>/dev/null
"$gallery" --application-font "DejaVu Serif,16" "$suite" "$work/large" 2>/dev/null
differ=0
for picture in "$work"/default/*.png; do
  name="$(basename "$picture")"
  if ! cmp -s "$picture" "$work/large/$name"; then
    echo "differs with a large desktop font: ${name%.png}"
    differ=1
  fi
done
count=$(ls "$work"/default/*.png | wc -l)
((differ == 0)) && echo "all $count windows look the same with a large desktop font"
exit "$differ"
