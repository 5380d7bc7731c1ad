#!/usr/bin/env bash
# A screenshot of the savegame editor (editor.png): the game makes three profiles through
# its start menu and the editor raises Kim to level 4 (both through brixa-sim); then the real
# editor opens that file, Kim is typed into the name box and its list is opened.
#
#   tools/editor_screenshot.sh OUTPUT_DIR [BUILD_DIR]
#
# Needs xvfb-run, xdotool and ImageMagick's import and convert.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 OUTPUT_DIR [BUILD_DIR]" >&2
  exit 2
fi
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(mkdir -p "$1" && cd "$1" && pwd)"
build="${2:-$repo/build}"
needs_programs="BrixaSave brixa-sim"
needs_tools="xvfb-run xdotool import convert"
source "$repo/tools/screenshot_prelude.sh"

# The profiles, made by the game as a player makes them.
for name in Kim Jürgen Özlem; do
  printf 'savefile %s\nmenu %s 1\nstart\n' "$work/Brixa.dat" "$name" | "$build/app/brixa-sim" >/dev/null
done
printf 'savefile %s\neditor\nselect ComboBoxName Kim\nselect ComboBoxLevel 4\nclick ButtonEnde\n' \
  "$work/Brixa.dat" | "$build/app/brixa-sim" >/dev/null

cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
work="$1"
out="$2"
build="$3"
export QT_QPA_PLATFORM=xcb

"$build/app/BrixaSave" --savefile "$work/Brixa.dat" >"$work/brixa.log" 2>&1 &
brixa=$!
trap 'kill "$brixa" 2>/dev/null || true' EXIT

source "$work/xvfb_lib.sh"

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
chmod +x "$work/session.sh"

xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh" "$work" "$out" "$build"
echo "wrote $out/editor.png"
