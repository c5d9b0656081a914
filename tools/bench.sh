#!/usr/bin/env bash
# Installs the peer libraries of the benchmarks, builds everything and runs
# the benchmarks that compare this engine with them (the ratios are printed
# at the end of each). Extra arguments go to every benchmark program
# (e.g. --benchmark_filter=still/sorted/500).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/install-deps.sh" "$root/tools/debian-bench-packages.txt"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$root/build" -j"${JOBS:-4}" --target bench_triggers bench_tween_peer
"$root/build/bench/bench_triggers" "$@"
"$root/build/bench/bench_tween_peer" "$@"
