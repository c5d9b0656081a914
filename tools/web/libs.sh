#!/usr/bin/env bash
# Builds the libraries the web build links, for WebAssembly with Debian's
# emscripten, from Debian's own source packages: SDL2, SDL2_image (PNG and
# SVG, with its own decoders), SDL2_mixer (WAV, and Ogg Vorbis with its own
# stb_vorbis decoder), freetype and harfbuzz (which
# Debian's SDL2_ttf does not carry), and SDL2_ttf. emscripten's ports would
# download them from elsewhere; these come through apt like everything else.
#
#   tools/web/libs.sh [FOLDER]     (default: $PARTY_WEB_LIBS, else build-web/libs)
#
# FOLDER gets include/, lib/ and share/. A folder already built by this same
# script with this same emscripten is kept as it is, so a second run takes no
# time; delete it to build again (for example after Debian updates a source).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
prefix=${1:-${PARTY_WEB_LIBS:-$root/build-web/libs}}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)

# emscripten's JavaScript optimiser needs Debian's acorn, which a node that
# did not come from Debian does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# The machine is shared: at most four compilers at once.
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4

sources=(libsdl2 libsdl2-image libsdl2-mixer freetype harfbuzz libsdl2-ttf)

command -v emcmake >/dev/null || { echo "libs.sh: emscripten is not installed (tools/web/debian-packages.txt)" >&2; exit 1; }
stamp_text() {
  echo "script $(sha256sum "$here/libs.sh" | cut -d' ' -f1)"
  echo "emscripten $(emcc --version | head -1)"
}
if [ -f "$prefix/built.txt" ] && [ "$(head -2 "$prefix/built.txt")" = "$(stamp_text)" ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "libs.sh: need root or sudo to reach Debian's sources" >&2; exit 1; }
  sudo=sudo
fi

# apt knows only binary packages until it is told where the sources are: the
# same places as the binary entries, with Types: deb-src.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
  echo "libs.sh: adding Debian's source entries for apt"
  entries=""
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    case "$list" in *party-web-src.sources) continue ;; esac
    grep -q '^Types:.*\bdeb\b' "$list" || continue
    entries+=$(sed -e 's/^Types:.*/Types: deb-src/' "$list")$'\n\n'
  done
  if [ -f /etc/apt/sources.list ]; then
    lines=$(sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list)
    [ -n "$lines" ] && printf '%s\n' "$lines" | $sudo tee /etc/apt/sources.list.d/party-web-src.list >/dev/null
  fi
  [ -n "$entries" ] && printf '%s' "$entries" | $sudo tee /etc/apt/sources.list.d/party-web-src.sources >/dev/null
  $sudo apt-get update -qq
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log="$work/build.log"
step() {
  echo "libs.sh: $1"
  shift
  if ! "$@" >>"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "libs.sh: failed: $*" >&2
    exit 1
  fi
}

sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
cd "$work"
step "fetching the Debian sources of ${sources[*]}" apt-get source -qq "${sandbox[@]}" "${sources[@]}"
folder() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

rm -rf "${prefix:?}"/{include,lib,share,bin}
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DBUILD_SHARED_LIBS=OFF)
build() {  # name, source folder, cmake options...
  local name=$1 src=$2
  shift 2
  step "configuring $name" emcmake cmake -S "$src" -B "$work/build-$name" "${common[@]}" "$@"
  step "building $name" cmake --build "$work/build-$name" -j"$jobs"
  step "installing $name" cmake --install "$work/build-$name"
}

build SDL2 "$(folder libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
build SDL2_image "$(folder libsdl2-image)" "${sdl[@]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  $(for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do echo "-DSDL2IMAGE_$format=OFF"; done)
build SDL2_mixer "$(folder libsdl2-mixer)" "${sdl[@]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
build freetype "$(folder freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build harfbuzz "$(folder harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
build SDL2_ttf "$(folder libsdl2-ttf)" "${sdl[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=ON -Dfreetype_DIR="$prefix/lib/cmake/freetype" -Dharfbuzz_DIR="$prefix/lib/cmake/harfbuzz"

# The JSON library is headers alone: Debian's own, beside the others, so the
# web build never reads the machine's include folder.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

{
  stamp_text
  echo "sources:"
  for dsc in "$work"/*.dsc; do basename "$dsc" .dsc; done
} >"$prefix/built.txt"
echo "libs.sh: built into $prefix"
