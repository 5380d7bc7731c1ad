# Sourced first by a session script (see run_session in screenshot_prelude.sh), whose first
# argument is the folder $work with the copied programs: the shell's strict mode, Qt on X,
# and shell functions for driving Brixa inside the virtual X server.
set -euo pipefail
work="$1"
export QT_QPA_PLATFORM=xcb

# The program started last; still running when the session ends, it is ended with it.
brixa=""
trap 'if [[ -n "$brixa" ]]; then kill "$brixa" 2>/dev/null || true; fi' EXIT

# start_program PROGRAM [ARG...]: runs the program in the background, its output in $work/brixa.log.
start_program() {
  "$@" >"$work/brixa.log" 2>&1 &
  brixa=$!
}

# A visible window of the running program whose title matches $1 (waits up to 20 s). Both
# conditions must hold (--all): by default xdotool takes windows that meet either.
find_window() {
  local id=""
  for _ in $(seq 1 100); do
    id="$(xdotool search --all --onlyvisible --pid "$brixa" --name "$1" 2>/dev/null | head -n 1 || true)"
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    kill -0 "$brixa" 2>/dev/null || { echo "Brixa ended early:" >&2; cat "$work/brixa.log" >&2; return 1; }
    sleep 0.2
  done
  echo "no window '$1' appeared" >&2
  return 1
}

# A click at a point of a window's client area (the menu's control positions).
click_in() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}
