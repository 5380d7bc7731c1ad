# Sourced by the scripts that run Brixa on a virtual X server, once $repo (the repository)
# and $build (where the programs were built) are set. $needs_programs names the programs to
# use (default: Brixa) and $needs_tools the commands they call (default: xvfb-run, xdotool,
# import, python3). Checks both, and copies the programs and the X helpers into a fresh
# folder $work, removed when the script ends. A program keeps its save file beside itself,
# so every run starts from its own file and leaves the build alone.
for program in ${needs_programs:-Brixa}; do
  if [[ ! -x "$build/app/$program" ]]; then
    echo "$0: no $program program in $build/app (build the target $program first)" >&2
    exit 1
  fi
done
for tool in ${needs_tools:-xvfb-run xdotool import python3}; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for program in ${needs_programs:-Brixa}; do cp "$build/app/$program" "$work/$program"; done
cp "$repo/tools/xvfb_lib.sh" "$work/xvfb_lib.sh"
