#!/usr/bin/env bash
# The game's own memory in the window: the peak resident memory of the
# walkthrough under xvfb-run, beside that of a bare SDL and GL window of the
# same size, run by turns so the machine's load falls on both alike.
#
#   tools/measure_memory.sh [WIDTHxHEIGHT] [RUNS]     (1280x720, 5)
#
# Prints each run's peaks in kbytes, then the ranges and the game's share
# (the game's peak less the bare window's, smallest and largest over the runs).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
size=${1:-1280x720}
runs=${2:-5}
build=${BUILD_DIR:-$root/build}
for program in "$build/party" "$build/bench/bare_window"; do
  [[ -x $program ]] || { echo "measure_memory: build $program first" >&2; exit 2; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The "Maximum resident set size" of a command, in kbytes.
peak() {
  local report=$scratch/time
  xvfb-run -a -s "-screen 0 ${size}x24" /usr/bin/time -v -o "$report" "$@" >"$scratch/out" 2>&1 ||
    { echo "measure_memory: $* failed:" >&2; tail -5 "$scratch/out" >&2; exit 1; }
  awk -F': ' '/Maximum resident set size/ { print $2 }' "$report"
}

games=() bares=()
for ((run = 1; run <= runs; ++run)); do
  data=$(mktemp -d -p "$scratch")
  game=$(peak "$build/party" --assets "$root/assets" --size "$size" --data-dir "$data" \
    --script "$root/tests/fixtures/game/walkthrough.script")
  bare=$(peak "$build/bench/bare_window" "$size")
  games+=("$game") bares+=("$bare")
  echo "run $run: game $game kB, bare window $bare kB, the game's own $((game - bare)) kB"
done

range() { printf '%s\n' "$@" | sort -n | sed -n '1p;$p' | paste -sd' ' | awk '{ printf "%d-%d", $1, $2 }'; }
shares=()
for ((i = 0; i < runs; ++i)); do shares+=($((games[i] - bares[i]))); done
echo "$size over $runs runs (load $(cut -d' ' -f1-3 /proc/loadavg)):"
echo "  game peak    $(range "${games[@]}") kB"
echo "  bare window  $(range "${bares[@]}") kB"
echo "  game's own   $(range "${shares[@]}") kB"
