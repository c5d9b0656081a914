#!/usr/bin/env bash
# Writes every scene file and the build list from the scripts in tools/scenes/,
# and each stage's names header from its module in tools/scenes/names/.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/scenes" && pwd)
cd "$here"
done=""
for script in shared.py splash.py home.py *.py; do
  case "$script" in scene_kit.py | stages.py | names_header.py | creamed_cake.py) continue ;; esac
  case " $done " in *" $script "*) continue ;; esac
  done="$done $script"
  python3 "$script"
done
python3 names_header.py
echo "scenes written"
