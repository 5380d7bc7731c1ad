#!/usr/bin/env bash
# Builds the Debian package and checks it as a user would meet it, without installing
# anything of it on this machine:
#
#   1. the package: `cpack` in the build folder of the default preset;
#   2. its desktop entries (desktop-file-validate), its metainfo (appstreamcli validate) and
#      the package itself (lintian: no errors; the warnings left are explained in the README);
#   3. the package unpacked into a temporary root (dpkg -x), both programs started from there
#      with a temporary home: each starts on the offscreen platform and keeps running until
#      stopped; the game, played inside a virtual X server (Xvfb, driven by xdotool, because
#      its start menu waits for a name and a level), saves a new profile in the per-user
#      folder, and `--savefile` sends it to another file.
#
#   tools/check-package.sh [BUILD_DIR]
#
# The checking tools are Debian packages; the missing ones are installed first (as root with
# apt-get, otherwise through sudo).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$repo/build}"
source "$repo/tools/screenshot_prelude.sh"

tools=(desktop-file-utils appstream lintian dpkg-dev file xvfb xauth xdotool)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ "$(id -u)" -eq 0 ]] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

fail() {
  echo "check-package: $*" >&2
  exit 1
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 1. The package. CPack does not build; the targets it installs are built here first.
"$repo/tools/setup.sh"
[[ -f "$build/CMakeCache.txt" ]] || (cd "$repo" && cmake --preset default >/dev/null)
cmake --build "$build" --target Brixa BrixaSave brixa_icons brixa_docs
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb="$(echo "$work"/deb/brixa_*.deb)"
[[ -f "$deb" ]] || fail "cpack made no package"
echo "== $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"

root="$work/root"
dpkg -x "$deb" "$root"
games="$root/usr/games"
[[ -x "$games/Brixa" && -x "$games/BrixaSave" ]] || fail "the programs are not in /usr/games"

# 2. Validators and lintian.
echo "== desktop-file-validate"
desktop-file-validate "$root"/usr/share/applications/*.desktop
echo "== icons"
for entry in "$root"/usr/share/applications/*.desktop; do
  icon="$(sed -n 's/^Icon=//p' "$entry")"
  for size in 16 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    file "$png" | grep -qF "PNG image data, $size x $size" || fail "$(basename "$entry"): no $size-pixel icon"
  done
done
echo "== appstreamcli validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
echo "== lintian"
status=0
lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v "running with root privileges" "$work/lintian.txt" || true
[[ $status -eq 0 ]] || fail "lintian reports errors"

# 3. The unpacked programs, with a home of their own.
home="$work/home"
mkdir -p "$home"
export HOME="$home"
unset XDG_DATA_HOME
userfile="$home/.local/share/Brixa/Brixa.dat"

# Each program opens its first window and waits for the user: still running when `timeout`
# stops it (status 124) is the good outcome; any other status is a crash or an early end.
for program in BrixaSave Brixa; do
  echo "== $program on the offscreen platform"
  status=0
  QT_QPA_PLATFORM=offscreen timeout 5 "$games/$program" >"$work/$program.log" 2>&1 || status=$?
  [[ $status -eq 124 ]] || { cat "$work/$program.log" >&2; fail "$program ended with status $status"; }
done

[[ -d "$home/.local/share/Brixa" ]] || fail "the per-user folder was not made"
[[ "$(stat -c %a "$home/.local/share/Brixa")" == 700 ]] || fail "the per-user folder is not private"
QT_QPA_PLATFORM=offscreen "$games/BrixaSave" --help | grep -qF "Jetzt: $userfile" ||
  fail "the editor does not name the per-user save file"
[[ ! -e "$userfile" ]] || fail "a save file was written before anything was saved"

# The game inside a virtual X server: a new profile typed into the start menu and played.
cp "$repo/tools/xvfb_lib.sh" "$work/xvfb_lib.sh"
cat >"$work/session.sh" <<'SESSION'
# Starts the game (the command after FILE), creates the profile NAME in the start menu and
# waits until FILE holds it.
source "$1/xvfb_lib.sh"
name="$2"
file="$3"
shift 3
start_program "$@"
menu="$(find_window 'Menü')"
sleep 0.5
click_in "$menu" 140 42   # the name box
xdotool type --delay 80 "$name"
sleep 0.3
click_in "$menu" 110 82   # the level box
xdotool type --delay 80 "1"
sleep 0.5
xdotool key --delay 80 Return  # "&Spielen"
for _ in $(seq 1 50); do
  [[ -f "$file" ]] && grep -qF "$name" "$file" && exit 0
  sleep 0.2
done
echo "no profile $name in $file; windows open:" >&2
xdotool search --onlyvisible --pid "$brixa" --name '' getwindowname %@ >&2 || true
cat "$work/brixa.log" >&2
exit 1
SESSION

# The name stored in slot 1 of a save file: the length byte at offset 4, then the characters.
first_name() {
  local length
  length="$(od -An -tu1 -j4 -N1 "$1" | tr -d ' ')"
  dd if="$1" bs=1 skip=5 count="$length" status=none
}

echo "== Brixa in a virtual X server: a new profile"
run_session Kim "$userfile" "$games/Brixa"
[[ -f "$userfile" ]] || fail "no save file in the per-user folder"
[[ "$(stat -c %s "$userfile")" == 1056 ]] || fail "the per-user save file is not 1056 bytes"
[[ "$(first_name "$userfile")" == Kim ]] || fail "the profile Kim is not in the per-user save file"
[[ ! -e "$games/Brixa.dat" ]] || fail "the installed game saved beside itself"
echo "saved in $userfile"

echo "== Brixa --savefile: the option wins"
other="$work/anderswo/Brixa.dat"
mkdir -p "$(dirname "$other")"
run_session Ben "$other" "$games/Brixa" --savefile "$other"
[[ "$(first_name "$other")" == Ben ]] || fail "the profile Ben is not in the file named by --savefile"
[[ "$(first_name "$userfile")" == Kim ]] || fail "--savefile changed the per-user save file"
echo "saved in $other"

echo "check-package: all checks passed"
