#!/usr/bin/env bash
# Sets up the machine, builds the game and its savegame editor, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target Brixa BrixaSave
exec build/app/Brixa "$@"
