#!/usr/bin/env bash
# Configures and builds the game, its tests and benchmarks into build/.
# Quiet when nothing changed: only the files being built, warnings and
# errors are shown, not a line for every target that is already up to date.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$root/build" -j"$(nproc)" 2>&1 | { grep --line-buffered -v -E '^\[ *[0-9]+%\] Built target ' || true; }
