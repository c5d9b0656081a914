#!/usr/bin/env bash
# Installs the peer libraries of the benchmarks, builds everything and runs
# the benchmarks that compare this engine with them (the ratios are printed
# at the end of each). Extra arguments go to every benchmark program
# (e.g. --benchmark_filter=still/sorted/500).
#   tools/bench.sh [BENCHMARK ARGS...]
#   tools/bench.sh --check [--runs N] [--only REGEX]
#       runs the commands of README's "Speed and memory" table in turns (five
#       rounds unless told) and prints each figure beside the table's range,
#       naming those that fall outside it (tools/bench_check.py; exit status 1
#       when one does). Run by hand: timings belong to no test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
"$root/tools/install-deps.sh"
"$root/tools/install-deps.sh" "$root/tools/debian-bench-packages.txt"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
peers=(bench_triggers bench_tween_peer)
if $check; then
  cmake --build "$root/build" -j"${JOBS:-4}" --target "${peers[@]}" bench_svg bench_render bench_render_list bench_frame
else
  cmake --build "$root/build" -j"${JOBS:-4}" --target "${peers[@]}"
fi

# Debian's Box2D is built with its assertions on: its own checks run inside
# every step it is timed for (ours are off in this build), so say so beside the figures.
box2d=$(ldd "$root/build/bench/bench_triggers" | awk '/libbox2d/ {print $3}' || true)
if [ -n "$box2d" ] && nm -D "$box2d" | grep -q __assert_fail; then
  echo "Box2D ($box2d) was built with its assertions on"
else
  echo "Box2D (${box2d:-linked statically}) has no assertions built in"
fi

if $check; then
  exec python3 "$root/tools/bench_check.py" "$@"
fi
"$root/build/bench/bench_triggers" "$@"
"$root/build/bench/bench_tween_peer" "$@"
