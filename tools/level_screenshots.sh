#!/usr/bin/env bash
# Screenshots of levels of Brixa on a virtual 1024 x 768 screen, one picture per level,
# level-N.png, each taken a moment after "Spielen" in the start menu. The docs pictures:
#
#   tools/level_screenshots.sh docs build 0 1 5 10
#
#   tools/level_screenshots.sh OUTPUT_DIR [BUILD_DIR [LEVEL...]]
#
# BUILD_DIR is where Brixa was built (default: build/ beside this folder); the levels
# default to 0 1 5 10. The program is copied into a fresh temporary folder with a save file
# of its own, holding the profile "Kim" that may play every level (normal difficulty, the
# alien as end boss, default keys, fastest speed). Needs xvfb-run, xdotool, ImageMagick's
# import and python3.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$repo/tools/screenshot_prelude.sh"
read_output_and_build "OUTPUT_DIR [BUILD_DIR [LEVEL...]]" "" "$@"
shift $(( $# >= 2 ? 2 : 1 ))
levels=("$@")
[[ ${#levels[@]} -gt 0 ]] || levels=(0 1 5 10)
for level in "${levels[@]}"; do
  [[ "$level" =~ ^([0-9]|10)$ ]] || { echo "$0: no level $level (0..10)" >&2; exit 2; }
done
prepare_work
python3 "$repo/tools/kim_save_file.py" "$work/Brixa.dat" 3  # fastest speed

# Everything below runs inside the virtual X server.
cat >"$work/session.sh" <<'SESSION'
source "$1/xvfb_lib.sh"
out="$2"
shift 2

for level in "$@"; do
  start_program "$work/Brixa"
  menu="$(find_window 'Menü')"
  sleep 0.5
  # The name box (88,32 in the menu), then the level box (88,72); "0" is the training level.
  click_in "$menu" 140 42
  xdotool type --delay 60 "Kim"
  sleep 0.3
  click_in "$menu" 110 82
  xdotool type --delay 60 "$level"
  sleep 0.3
  xdotool key --delay 60 Return  # the menu's default button, "&Spielen"
  find_window '^Brixa$' >/dev/null
  # A moment of play: she lands on her feet, the enemies start to move.
  sleep 1
  import -window root "$out/level-$level.png"
  kill "$brixa"
  wait "$brixa" 2>/dev/null || true
  brixa=""
  echo "wrote $out/level-$level.png"
done
SESSION
run_session "$out" "${levels[@]}"
