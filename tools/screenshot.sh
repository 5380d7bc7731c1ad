#!/usr/bin/env bash
# Screenshots of Brixa on a virtual 1024 x 768 screen: the start menu with a name and a
# level typed in (menu.png), and the game window after "Spielen" (game-window.png).
#
#   tools/screenshot.sh OUTPUT_DIR [BUILD_DIR]
#
# BUILD_DIR is where Brixa was built (default: build/ beside this folder, the default
# preset). The program is copied into a fresh temporary folder first, because it keeps its
# save file beside itself: every run starts without profiles and leaves the build alone.
# Needs xvfb-run, xdotool and ImageMagick's import.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$repo/tools/screenshot_prelude.sh"
read_output_and_build "OUTPUT_DIR [BUILD_DIR]" 2 "$@"
prepare_work

# Everything below runs inside the virtual X server.
cat >"$work/session.sh" <<'SESSION'
source "$1/xvfb_lib.sh"
out="$2"

start_program "$work/Brixa"

menu="$(find_window 'Menü')"
sleep 0.5
# The name box (88,32 in the menu, 121 x 21), then the level box (88,72, 73 x 21), which is
# usable only once a name is typed.
click_in "$menu" 140 42
xdotool type --delay 80 "Kim"
sleep 0.3
click_in "$menu" 110 82
xdotool type --delay 80 "1"
sleep 0.5
import -window root "$out/menu.png"

# Enter presses the menu's default button, "&Spielen".
xdotool key --delay 80 Return
game="$(find_window '^Brixa$')"
sleep 1.5
# The new profile is saved beside the program: 1056 bytes, starting with version 100.
[[ "$(stat -c %s "$work/Brixa.dat")" == 1056 ]] || { echo "Brixa.dat is not 1056 bytes" >&2; exit 1; }
[[ "$(head -c 2 "$work/Brixa.dat" | od -An -tu1 | tr -s ' ')" == " 100 0" ]] ||
  { echo "Brixa.dat does not start with version 100" >&2; exit 1; }
# The pointer is hidden over the game; moving it there shows that no arrow is drawn.
xdotool mousemove --window "$game" 500 400
sleep 0.5
import -window root "$out/game-window.png"
SESSION
run_session "$out"
echo "wrote $out/menu.png and $out/game-window.png"
