#!/usr/bin/env bash
# Fuzzes the save readers, the bitmap reader, the settings file's reader and brixa-sim's
# script runner replaying a recording (seeded with the end-to-end scripts and the kept recordings): builds the fuzz preset (clang, libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer), makes the seed corpora and runs each target
# for SECONDS (default 3600; CI uses a short budget). The corpora grow in build-fuzz/corpus/;
# an input that breaks a property is kept in fuzz/kept/TARGET/, where the test suite replays
# it from then on. Prints the executions of each target; ends with status 1 on any crash.
#
#   tools/fuzz.sh [SECONDS] [TARGET ...]
#     TARGET: game_reader editor_reader bitmap_reader script_runner settings_reader
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-3600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(game_reader editor_reader bitmap_reader script_runner settings_reader)

# clang and its libFuzzer runtime, from Debian.
need=()
command -v clang++ >/dev/null || need+=(clang)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 || need+=(libclang-rt-14-dev)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
build=build-fuzz
"$build/fuzz/fuzz_make_seeds" "$build/seeds" >/dev/null
mkdir -p "$build/seeds/scripts"
cp tests/e2e/*.sim "$build/seeds/scripts/"
mkdir -p "$build/seeds/settings"
cp tests/e2e/*.ini "$build/seeds/settings/"

failed=0
for t in "${targets[@]}"; do
  case "$t" in
    bitmap_reader) seeds="$build/seeds/bitmap" ;;
    script_runner) seeds="$build/seeds/scripts" ;;
    settings_reader) seeds="$build/seeds/settings" ;;
    *) seeds="$build/seeds/save" ;;
  esac
  corpus="$build/corpus/$t"
  mkdir -p "$corpus" "fuzz/kept/$t"
  log="$build/fuzz-$t.log"
  status=0
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  "$build/fuzz/fuzz_$t" "$corpus" "$seeds" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="fuzz/kept/$t/" -rss_limit_mb=4096 "${dict[@]}" >"$log" 2>&1 || status=$?
  runs=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
  echo "$t: ${runs:-?} executions in ${seconds} s, status $status"
  if [ "$status" -ne 0 ]; then
    failed=1
    tail -30 "$log"
  fi
done
exit "$failed"
