#!/usr/bin/env bash
# How smoothly the game window paints on a 1920 x 1080 screen: level 1 full screen, scaled
# to fit, with smooth motion, under a virtual X server at 60 Hz. The heroine walks for 10 s
# (right and left in turns); the intervals between the painted frames are taken from the
# window's paint events. Then the pause window stays open for 3 s. Prints the share of the
# intervals within 20 ms (goal: at least 95 %), the processor time while walking (goal: at
# most 25 % of one core) and the frames painted while paused (goal: none); exits non-zero
# when a goal is missed.
#
#   tools/frame_timing.sh [BUILD_DIR]
#
# With SCREENSHOTS=DIR it also writes a frame of level 1 on 1920 x 1080 and 3840 x 2160
# screens there (scaled-1920x1080.png, scaled-3840x2160.png). Needs xvfb-run.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$repo/build}"
cmake --build "$build" --target qt_display_check >/dev/null
program="$build/tests/qt_game/qt_display_check"
export QT_QPA_PLATFORM=xcb

if [[ -n "${SCREENSHOTS:-}" ]]; then
  mkdir -p "$SCREENSHOTS"
  for screen in 1920x1080 3840x2160; do
    xvfb-run -a -s "-screen 0 ${screen}x24" "$program" screenshot "$SCREENSHOTS/scaled-$screen.png"
  done
fi
xvfb-run -a -s "-screen 0 1920x1080x24" "$program" timing
