#!/usr/bin/env bash
# The sanitizer build: the game and every test under the address and
# undefined-behaviour sanitizers, in build-sanitize/ (clang, with the fuzz
# targets; without clang, the default compiler and no fuzzing). Runs the
# tests there (the random tapping over every shipped scene among them), then
# each fuzz target.
#
#   tools/sanitize.sh          bounded: the suite once, each fuzz target 20 s
#   tools/sanitize.sh --full   the tapping in PARTY_SOAK_ROUNDS rounds (100),
#                              each fuzz target FUZZ_SECONDS (600)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-sanitize
rounds=1
fuzz_seconds=20
case "${1:-}" in
  "") ;;
  --full) rounds=${PARTY_SOAK_ROUNDS:-100}; fuzz_seconds=${FUZZ_SECONDS:-600} ;;
  *) echo "usage: tools/sanitize.sh [--full]" >&2; exit 2 ;;
esac

if command -v clang++ >/dev/null; then
  options=(-DCMAKE_CXX_COMPILER=clang++ -DPARTY_FUZZ=ON)
  fuzz=1
else
  echo "sanitize: no clang++, so the sanitizers come from the default compiler and nothing is fuzzed"
  options=(-DPARTY_SANITIZE=ON)
  fuzz=0
fi
# -O1 with line tables: quick to build, still fast enough to play, readable reports.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DPARTY_BENCHMARKS=OFF "${options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"

export UBSAN_OPTIONS=print_stacktrace=1
(cd "$build" && PARTY_SOAK_ROUNDS=$rounds ctest --output-on-failure -j"$(nproc)")
if [ "$fuzz" = 1 ]; then BUILD=$build "$root/tools/fuzz.sh" "$fuzz_seconds"; fi
