#!/usr/bin/env bash
# The thread-sanitizer build: the game and every test under clang's thread
# sanitizer, in build-tsan/ (the "tsan" preset), then every test once there.
# The picture workers draw on threads of their own beside the main thread; a
# data race between them is reported and fails its test (the preset's
# TSAN_OPTIONS); the software GL renderer draws on the calling thread
# (LP_NUM_THREADS=0), as its own threads' hand-overs, in a driver built
# without the sanitizer, read as races. A full build of its own, so
# `./test --full` runs it, not the everyday ./test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
command -v clang++ >/dev/null || { echo "tsan: needs clang++ (tools/debian-packages.txt)" >&2; exit 1; }
cd "$root"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$(nproc)"
ctest --preset tsan -j"$(nproc)"
