# Sourced by the screenshot scripts once $repo (the repository) and $build (where Brixa was
# built) are set: checks the program and the tools, and copies the program and the X
# helpers into a fresh folder $work, removed when the script ends. The program keeps its
# save file beside itself, so every run starts from its own file and leaves the build alone.
if [[ ! -x "$build/app/Brixa" ]]; then
  echo "$0: no Brixa program in $build/app (build the target Brixa first)" >&2
  exit 1
fi
for tool in xvfb-run xdotool import python3; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$build/app/Brixa" "$work/Brixa"
cp "$repo/tools/xvfb_lib.sh" "$work/xvfb_lib.sh"
