#!/usr/bin/env bash
# Builds the game for a browser and plays it there: tests/web/browser_test.mjs
# drives headless chromium through puppeteer-core (from npm, into
# tests/web/node_modules). Screenshots of each step go to build-web/browser-test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/tools/web/build.sh"
# Older phone browsers have no WebAssembly tail calls: the game must use none.
tail_calls=$(wasm-dis "$root/build-web/game/site/party.wasm" | grep -c 'return_call' || true)
if [ "$tail_calls" -ne 0 ]; then
  echo "tools/web/test.sh: party.wasm holds $tail_calls tail calls (return_call), which older browsers refuse" >&2
  exit 1
fi
echo "party.wasm: no tail calls"
cd "$root/tests/web"
command -v npm >/dev/null || { echo "tools/web/test.sh: the browser test needs node and npm" >&2; exit 1; }
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
node browser_test.mjs "$@"
