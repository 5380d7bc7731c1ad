# Shell functions for driving Brixa inside a virtual X server; sourced by the screenshot
# sessions, which set $brixa (the program's pid) and $work (its folder, with brixa.log).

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
