#!/usr/bin/env bash
# Makes the desktop package from build/ (cpack's .deb) and checks it: the
# files a system install needs are in it, in their places, and its launcher
# and software-centre description pass their validators.
#   tools/package.sh          make and check the package
#   tools/package.sh --full   also install it with apt, start the installed
#                             game in a virtual display for a few seconds,
#                             and remove it again (root or sudo)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
full=false
[ "${1:-}" = "--full" ] && full=true
"$root/tools/install-deps.sh" "$root/tools/debian-package-packages.txt"

build="$root/build"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) kB)"

fail() { echo "package: $*" >&2; exit 1; }
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/games/party-game \
            ./usr/share/games/party-game/assets/build.json \
            ./usr/share/games/party-game/assets/scenes/home.json \
            ./usr/share/applications/org.partygame.Party.desktop \
            ./usr/share/metainfo/org.partygame.Party.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.partygame.Party.svg; do
  grep -qx -- "$path" <<<"$contents" || fail "missing $path"
done
# Nothing of the build tree or the tests rides along.
if grep -E '/(tests|build|src)/|\.o$|unit_tests' <<<"$contents"; then fail "build files in the package"; fi
control=$(dpkg-deb -f "$deb")
grep -q '^Depends:.*libsdl2-2.0-0' <<<"$control" || fail "Depends lacks SDL2: $control"
grep -q '^Depends:.*fonts-comic-neue' <<<"$control" || fail "Depends lacks the font"

tree="$out/tree"
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/org.partygame.Party.desktop"
appstreamcli validate --no-net --pedantic "$tree/usr/share/metainfo/org.partygame.Party.metainfo.xml" >/dev/null \
  || appstreamcli validate --no-net "$tree/usr/share/metainfo/org.partygame.Party.metainfo.xml"
echo "package: contents, launcher and description check out"

$full || exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq "$deb" >/dev/null
trap '$sudo apt-get remove -y -qq party-game >/dev/null; rm -rf "$out"' EXIT
home=$(mktemp -d -p "$out")
# The installed game, from its own folder, with a player's home of its own:
# it must find its assets without being told and keep running.
status=0
HOME="$home" XDG_DATA_HOME="$home/.local/share" timeout 6 xvfb-run -a /usr/games/party-game \
  >"$out/game.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$out/game.log" >&2; fail "the installed game ended with status $status"; }
grep -q "first frame drawn" "$out/game.log" || { cat "$out/game.log" >&2; fail "the installed game drew nothing"; }
[ -f "$home/.local/share/partygame/party/settings.json" ] || fail "no settings in the player's data folder"
echo "package: installed, played for a few seconds in a virtual display, removed"
