#!/usr/bin/env bash
# Screenshots of every window of Brixa on a virtual 1024 x 768 screen, each window on its
# own: the start menu, help (every page), credits, options, key configuration (idle and
# waiting for the jump key), settings and its pads' buttons, cheats and pause, written to OUTPUT_DIR (docs/dialogs in
# the repository).
#
#   tools/dialog_screenshots.sh OUTPUT_DIR [BUILD_DIR]
#
# The program runs from a fresh temporary folder with a save file holding one profile, Kim,
# who has reached level 10, so that the cheat window shows its check boxes.
# Needs xvfb-run, xdotool, ImageMagick's import and python3.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$repo/tools/screenshot_prelude.sh"
read_output_and_build "OUTPUT_DIR [BUILD_DIR]" 2 "$@"
prepare_work
python3 "$repo/tools/kim_save_file.py" "$work/Brixa.dat" 2  # normal speed

cat >"$work/session.sh" <<'SESSION'
source "$1/xvfb_lib.sh"
out="$2"

start_program "$work/Brixa"

shoot() {  # shoot WINDOW NAME: the window's part of the screen
  sleep 0.6
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$2.png"
}

# The start menu, with a name and a level typed in.
menu="$(find_window 'Menü')"
sleep 0.5
click_in "$menu" 140 42
xdotool type --delay 60 "Kim"
click_in "$menu" 110 82
xdotool type --delay 60 "10"
shoot "$menu" menu

# Help: every page, by its radio button; on the Extras page the keyhole's text shown.
click_in "$menu" 48 132
help="$(find_window '^Hilfe$')"
shoot "$help" help-info
click_in "$help" 112 377
shoot "$help" help-waffen
click_in "$help" 112 353
shoot "$help" help-alien
click_in "$help" 184 329
shoot "$help" help-steine
click_in "$help" 184 353
click_in "$help" 321 160  # the keyhole
shoot "$help" help-extras
click_in "$help" 184 377
shoot "$help" help-cheats
click_in "$help" 52 345  # OK
sleep 0.5

# Credits ("&Update"), closed by a click on the picture.
click_in "$menu" 120 132
credits="$(find_window '^Version')"
shoot "$credits" credits
click_in "$credits" 150 70
sleep 0.5

# Options for Kim (the menu chose her again after the windows above: type her once more),
# and the key configuration opened from them, waiting for the jump key.
click_in "$menu" 140 42
xdotool type --delay 60 "Kim"
click_in "$menu" 48 172
options="$(find_window '^Optionen$')"
shoot "$options" options
# The settings window, opened from the options.
click_in "$options" 202 283
settings="$(find_window '^Einstellungen$')"
shoot "$settings" settings
# Its pads' buttons (Alt+S: "Ta&sten ..."); no pad is attached under Xvfb.
xdotool key alt+s
pads="$(find_window '^Gamepad-Tasten$')"
shoot "$pads" pad-buttons
xdotool key Escape
sleep 0.3
xdotool key Escape  # Abbrechen, wherever the window places it
sleep 0.5
click_in "$options" 355 157
keys="$(find_window '^Tasten konfiguration$')"
shoot "$keys" key-configuration
click_in "$keys" 270 158
shoot "$keys" key-configuration-waiting
xdotool key space
sleep 0.3
click_in "$keys" 56 287
sleep 0.3
click_in "$options" 114 283
sleep 0.5

# The game in level 10: cheats (C) and pause (P).
click_in "$menu" 140 42
xdotool type --delay 60 "Kim"
click_in "$menu" 110 82
xdotool type --delay 60 "10"
xdotool key Return
game="$(find_window '^Brixa$')"
sleep 1.5
click_in "$game" 500 400
xdotool key c
cheat="$(find_window '^Cheat$')"
click_in "$cheat" 110 38
xdotool type --delay 60 "Wyx"
shoot "$cheat" cheat
click_in "$cheat" 97 128  # Ende
sleep 0.5
xdotool key p
pause="$(find_window '^Pause$')"
shoot "$pause" pause
xdotool key x
SESSION
run_session "$out"
echo "wrote the windows to $out"
