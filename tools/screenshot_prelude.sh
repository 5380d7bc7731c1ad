# Sourced by the scripts that run Brixa on a virtual X server, once $repo (the repository)
# is set: the steps they share, as functions.

# read_output_and_build USAGE MAX "$@": the arguments OUTPUT_DIR [BUILD_DIR ...], at most
# MAX of them (empty: any number). Sets $out, made when missing, and $build, where the
# programs were built (default: build/ in the repository). Other counts print the usage.
read_output_and_build() {
  local usage="$1" max="$2"
  shift 2
  if [[ $# -lt 1 || ( -n "$max" && $# -gt $max ) ]]; then
    echo "usage: $0 $usage" >&2
    exit 2
  fi
  out="$(mkdir -p "$1" && cd "$1" && pwd)"
  build="${2:-$repo/build}"
}

# need_tools COMMAND...: ends the script when one of the commands is missing.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
  done
}

# prepare_work: checks the programs $needs_programs (default: Brixa) in $build/app and the
# commands $needs_tools (default: xvfb-run, xdotool, import, python3), and copies the
# programs and the X helpers into a fresh folder $work, removed when the script ends. A
# program keeps its save file beside itself, so every run starts from its own file and
# leaves the build alone.
prepare_work() {
  local program
  for program in ${needs_programs:-Brixa}; do
    if [[ ! -x "$build/app/$program" ]]; then
      echo "$0: no $program program in $build/app (build the target $program first)" >&2
      exit 1
    fi
  done
  need_tools ${needs_tools:-xvfb-run xdotool import python3}
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  for program in ${needs_programs:-Brixa}; do cp "$build/app/$program" "$work/$program"; done
  cp "$repo/tools/xvfb_lib.sh" "$work/xvfb_lib.sh"
}

# run_session [ARG...]: runs $work/session.sh, the script's part inside the X server, on a
# virtual 1024 x 768 screen, with $work and the ARGs as its arguments.
run_session() {
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session.sh" "$work" "$@"
}
