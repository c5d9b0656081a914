#!/usr/bin/env bash
# Builds the game for a browser into build-web/game/site: the page, party.js,
# party.wasm and party.data. Installs what is missing and builds the web
# libraries first (tools/web/libs.sh; kept between runs).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/tools/install-deps.sh" "$root/tools/debian-packages.txt" "$root/tools/web/debian-packages.txt"
# emscripten's JavaScript optimiser needs Debian's acorn, which a node that
# did not come from Debian does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
libs=${PARTY_WEB_LIBS:-$root/build-web/libs}
"$root/tools/web/libs.sh" "$libs"

jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
out="$root/build-web/game"
emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
  -DPARTY_WEB_LIBS="$libs" -DCMAKE_FIND_ROOT_PATH="$libs" \
  -Dnlohmann_json_DIR="$libs/share/cmake/nlohmann_json" >/dev/null
cmake --build "$out" -j"$jobs"
python3 "$root/tools/web/finish_site.py" "$out/site"
