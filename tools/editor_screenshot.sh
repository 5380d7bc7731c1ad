#!/usr/bin/env bash
# A screenshot of the savegame editor (editor.png): the game makes three profiles through
# its start menu and the editor raises Kim to level 4 (both through brixa-sim); then the real
# editor opens that file, Kim is typed into the name box and its list is opened.
#
#   tools/editor_screenshot.sh OUTPUT_DIR [BUILD_DIR]
#
# Needs xvfb-run, xdotool and ImageMagick's import and convert.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$repo/tools/screenshot_prelude.sh"
read_output_and_build "OUTPUT_DIR [BUILD_DIR]" 2 "$@"
needs_programs="BrixaSave brixa-sim"
needs_tools="xvfb-run xdotool import convert"
prepare_work

# The profiles, made by the game as a player makes them.
for name in Kim Jürgen Özlem; do
  printf 'savefile %s\nmenu %s 1\nstart\n' "$work/Brixa.dat" "$name" | "$build/app/brixa-sim" >/dev/null
done
printf 'savefile %s\neditor\nselect ComboBoxName Kim\nselect ComboBoxLevel 4\nclick ButtonEnde\n' \
  "$work/Brixa.dat" | "$build/app/brixa-sim" >/dev/null

cat >"$work/session.sh" <<'SESSION'
source "$1/xvfb_lib.sh"
out="$2"
build="$3"

start_program "$build/app/BrixaSave" --savefile "$work/Brixa.dat"

editor="$(find_window '^Brixa Savegames$')"
sleep 0.5
# The name box (72,20, 145 wide): Kim typed in shows Kim's level.
click_in "$editor" 140 30
xdotool type --delay 80 "Kim"
sleep 0.5
# The list drops down over the window: the screen is taken and cut to the window.
click_in "$editor" 209 30
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$editor")"
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip "$out/editor.png"
SESSION
run_session "$out" "$build"
echo "wrote $out/editor.png"
