#!/usr/bin/env bash
# Remakes docs/games.png, the README's picture of the eight games. Needs the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
need_packages imagemagick
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# Each screen a little way into its play; commands are separated by commas.
tr ',' '\n' <<END | build/release/playroom-replay >/dev/null
goto p_abc2,tick 40,shot $shots/1.png
goto 276,press 332 316,release,tick 90,shot $shots/2.png
goto mat_4,shot $shots/3.png
goto angka5,tick 10,shot $shots/4.png
goto 113,press 516 228,release,tick 90,shot $shots/5.png
goto main_warna2,tick 20,shot $shots/6.png
goto pb_13,tick 10,press 700 420,tick 1,move 350 200,release,tick 1,press 120 300,tick 1,move 490 340,release,tick 1,shot $shots/7.png
goto ph6,tick 40,press 150 350,move 150 350,move 324 240,release,shot $shots/8.png
END
montage "$shots"/?.png -tile 4x -geometry 400x250+4+4 -depth 8 -strip docs/games.png
