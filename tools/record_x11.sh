#!/usr/bin/env bash
# A game recorded in Brixa's real window on a virtual X server, its keys typed by xdotool
# (Brixa --record), then replayed by brixa-sim, which must match every closing check. The
# play: a new profile typed into the menu, walking, a jump, a shot, Esc answered with a
# retry, Esc answered with "Nein" and "&Ende" in the menu.
#
#   tools/record_x11.sh [BUILD_DIR] [KEEP_DIR]
#
# BUILD_DIR is where Brixa and brixa-sim were built (default: build/ beside this folder);
# KEEP_DIR, if given, receives the recording and its copy of the profiles. Needs xvfb-run
# and xdotool (Debian packages xvfb, xauth, xdotool).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$repo/build}"
needs_programs="Brixa brixa-sim"
needs_tools="xvfb-run xdotool"
source "$repo/tools/screenshot_prelude.sh"
prepare_work
mkdir "$work/home" "$work/report"

cat >"$work/session.sh" <<'SESSION'
source "$1/xvfb_lib.sh"

start_program "$work/Brixa" --savefile "$work/home/Brixa.dat" --record "$work/report/x11.sim"

menu="$(find_window 'Menü')"
sleep 0.5
click_in "$menu" 140 42
xdotool type --delay 80 "Kim"
click_in "$menu" 110 82
xdotool type --delay 80 "1"
xdotool key --delay 80 Return   # "&Spielen", the default button
find_window '^Brixa$' >/dev/null
sleep 1

xdotool keydown Right; sleep 0.6; xdotool keyup Right
xdotool key Alt_L; sleep 0.8
xdotool key Control_L; sleep 0.3
xdotool keydown Left; sleep 0.4; xdotool keyup Left
# Esc: "Neu anfangen?"; Enter answers "Ja", the default: the level anew.
xdotool key Escape; sleep 0.6
xdotool key Return; sleep 0.8
xdotool keydown Right; sleep 0.3; xdotool keyup Right
# Esc again; Tab and Space answer "Nein": back to the menu, whose "&Ende" ends the game.
xdotool key Escape; sleep 0.6
xdotool key Tab space; sleep 0.8
find_window 'Menü' >/dev/null
xdotool key alt+e
for _ in $(seq 1 50); do kill -0 "$brixa" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$brixa" 2>/dev/null; then echo "Brixa did not end" >&2; exit 1; fi
SESSION
run_session
cd "$work/report"
"$work/brixa-sim" x11.sim >replay.out 2>replay.err || {
  echo "$0: the replay differs from the recording:" >&2
  cat replay.err >&2
  exit 1
}
grep -q '^MSG Info|Neu anfangen?|No$' replay.out || { echo "$0: the recording lacks the answers" >&2; exit 1; }
if [[ $# -ge 2 ]]; then mkdir -p "$2" && cp "$work/report/"* "$2"/; fi
echo "recorded $(grep -c '' x11.sim) lines; brixa-sim replays them with every check matching"
