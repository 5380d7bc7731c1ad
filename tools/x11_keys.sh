#!/usr/bin/env bash
# Brixa's real window on a virtual X server, its keys typed by xdotool: Shift held then Alt
# pressed makes her jump once and land; holding Shift with three weapons cycles through
# them at the keyboard's repeat rate; Esc twice asks "Neu anfangen?" once and cancels it;
# Right held while she dies leaves the question's focus on "Ja".
#
#   tools/x11_keys.sh [BUILD_DIR]
#
# BUILD_DIR is where the tests were built (default: build/ beside this folder). Needs
# xvfb-run and xdotool (Debian packages xvfb, xauth, xdotool).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$repo/build}"
test="$build/tests/qt_game/qt_x11_keys_tests"
if [[ ! -x "$test" ]]; then
  echo "$0: no $test (build the target qt_x11_keys_tests first)" >&2
  exit 1
fi
source "$repo/tools/screenshot_prelude.sh"
need_tools xvfb-run xdotool

# -ardelay/-arinterval: the server's own repeat, which X never applies to Shift, Ctrl, Alt.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -ardelay 500 -arinterval 33" "$test"
