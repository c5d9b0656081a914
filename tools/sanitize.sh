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

# The "sanitize" preset: clang, the fuzz targets, -O1 with line tables.
cd "$root"
if command -v clang++ >/dev/null; then
  options=()
  fuzz=1
else
  echo "sanitize: no clang++, so the sanitizers come from the default compiler and nothing is fuzzed"
  options=(-DCMAKE_CXX_COMPILER=c++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DPARTY_FUZZ=OFF -DPARTY_SANITIZE=ON)
  fuzz=0
fi
cmake --preset sanitize "${options[@]}" >/dev/null
cmake --build --preset sanitize -j"$(nproc)"

export UBSAN_OPTIONS=print_stacktrace=1  # the tests' preset sets it too; here for the fuzz targets
PARTY_SOAK_ROUNDS=$rounds ctest --preset sanitize -j"$(nproc)"
if [ "$fuzz" = 1 ]; then BUILD=$build "$root/tools/fuzz.sh" "$fuzz_seconds"; fi
