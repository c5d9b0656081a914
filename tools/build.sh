#!/usr/bin/env bash
# Configures and builds the game, its tests and benchmarks into build/.
# Quiet when nothing changed: only the files being built, warnings and
# errors are shown, not a line for every target that is already up to date.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/install-deps.sh"
cd "$root"  # where CMakePresets.json is: the "default" preset
cmake --preset default -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build --preset default -j"$(nproc)" 2>&1 | { grep --line-buffered -v -E '^\[ *[0-9]+%\] Built target ' || true; }
