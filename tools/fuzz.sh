#!/usr/bin/env bash
# Runs the fuzz targets of tests/fuzz, each for SECONDS (default 20), as many
# at once as there are cores. The targets must have been built with
# PARTY_FUZZ into BUILD (default build-sanitize; tools/sanitize.sh does that).
#
#   tools/fuzz.sh [SECONDS] [TARGET...]     targets: scene_loader settings_store
#                                            build_list build_settings ad_settings
#                                            svg_picture sound_header
#
# Each keeps what it learns in BUILD/fuzz/corpus/TARGET and starts from the
# seeds in tests/fuzz/corpus/TARGET (and the shipped files of that kind). A
# finding is written to BUILD/fuzz/findings/TARGET and the script fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$root/build-sanitize}
seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene_loader settings_store build_list build_settings ad_settings svg_picture
                                     sound_header)

# The shipped files each target also starts from.
shipped_seeds() {
  case $1 in
    scene_loader) echo "$root/assets/scenes $root/assets/scenes/shared" ;;
    build_settings | ad_settings) echo "$root/assets/settings" ;;
    svg_picture) echo "$root/assets/art/ui $root/assets/art/splash $root/assets/art/backgrounds" ;;
    sound_header) echo "$root/assets/sounds" ;;
    *) echo "" ;;
  esac
}

# The words each target's inputs are made of.
dictionary() {
  case $1 in
    svg_picture) echo "$root/tests/fuzz/svg.dict" ;;
    sound_header) echo "$root/tests/fuzz/sound.dict" ;;
    *) echo "$root/tests/fuzz/json.dict" ;;
  esac
}

run_one() {
  local target=$1 bin="$build/tests/fuzz/fuzz_$1"
  [ -x "$bin" ] || { echo "fuzz: $bin is missing (build with -DPARTY_FUZZ=ON)" >&2; return 1; }
  local work="$build/fuzz/corpus/$target" findings="$build/fuzz/findings/$target/"
  mkdir -p "$work" "$findings"
  # shellcheck disable=SC2046
  if "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -dict="$(dictionary "$target")" -artifact_prefix="$findings" \
      "$work" "$root/tests/fuzz/corpus/$target" $(shipped_seeds "$target") >"$build/fuzz/$target.log" 2>&1; then
    echo "fuzz $target: clean, $(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/fuzz/$target.log" | grep -o '[0-9]*$') runs in ${seconds} s"
  else
    echo "fuzz $target: FOUND A FAULT (see $build/fuzz/$target.log and $findings)" >&2
    grep -E "ERROR|SUMMARY|runtime error" "$build/fuzz/$target.log" | head -5 >&2
    return 1
  fi
}

# Settings writes sync to disk; in memory the settings target gets far more runs.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

mkdir -p "$build/fuzz"
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  rm -f "$build/fuzz/$t.clean"
  (run_one "$t" && touch "$build/fuzz/$t.clean") &
done
wait
status=0
for t in "${targets[@]}"; do [ -e "$build/fuzz/$t.clean" ] || status=1; done
exit $status
