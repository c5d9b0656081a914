#!/usr/bin/env bash
# The thread-sanitizer build: the game and every test under clang's thread
# sanitizer, in build-tsan/ (the "tsan" preset), then every test once there.
# The picture workers draw on threads of their own beside the main thread; a
# data race between them is reported and fails its test. A full build of its
# own, so `./test --full` runs it, not the everyday ./test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
command -v clang++ >/dev/null || { echo "tsan: needs clang++ (tools/debian-packages.txt)" >&2; exit 1; }
cd "$root"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$(nproc)"
ctest --preset tsan -j"$(nproc)"
