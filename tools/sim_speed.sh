#!/usr/bin/env bash
# How many ticks a second brixa-sim runs in each level: a profile that reached every level
# starts it through the menu, holds the right arrow and lets a million ticks pass. Counted in
# processor time (user and system), so other work on the machine does not count.
# Usage: tools/sim_speed.sh [BUILD_DIR] [TICKS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ticks=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for level in 0 1 2 3 4 5 6 7 8 9 10; do
  cp tests/e2e/data/every_level.dat "$work/Brixa.dat"
  printf 'savefile %s\nmenu Max %d\nstart\ndown Right\ntick %d\n' "$work/Brixa.dat" "$level" "$ticks" > "$work/run.sim"
  seconds=$( { TIMEFORMAT='%U %S'; time "$build/app/brixa-sim" "$work/run.sim" > /dev/null; } 2>&1 )
  awk -v l="$level" -v t="$ticks" -v s="$seconds" \
    'BEGIN { split(s, p, " "); printf "level %2d: %9.0f ticks a second\n", l, t / (p[1] + p[2] + 1e-9) }'
done
