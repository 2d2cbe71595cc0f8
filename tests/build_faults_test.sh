#!/usr/bin/env bash
# A missing or broken asset, or a malformed setting, must stop the build and say which it is.
set -euo pipefail
bake=$1
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

svg() { echo "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'>$1</svg>"; }

mkdir -p good/{drawings,pictures,screens,sounds,tables}
cp "$repo/assets/sounds/ye.ogg" good/sounds
echo ye >good/sounds/index.txt
svg '<circle id="ring" r="5"/>' >good/drawings/ring.svg
svg '<defs><xi:include href="../drawings/ring.svg"/></defs><use href="#ring"/>' >good/pictures/dot.svg
printf 'n | x\n1 | 5\n' >good/tables/levels.txt
printf 'screen level{{n}} for levels\n place a dot {{x}} 0\n' >good/screens/main.txt
"$bake" good cache .

refused() {
  local words=$1
  shift
  if "$@" >message 2>&1 || ! grep -q "$words" message; then
    echo "Expected a failure that names $words, but got: $(cat message)"
    exit 1
  fi
}

# What the message must name, and the damage.
while IFS='|' read -r words damage; do
  rm -rf bad && cp -r good bad
  (cd bad && eval "$damage")
  refused "$words" "$bake" bad cache .
done <<'END'
ye.ogg|rm sounds/ye.ogg
ye.ogg|echo noise >sounds/ye.ogg
ring.svg|rm drawings/ring.svg
ring.svg|svg '<g>' >drawings/ring.svg
dot.svg: nothing has the id ring|svg '' >drawings/ring.svg
dot.svg.*draws nothing|svg '' >pictures/dot.svg
dot.svg: feDropShadow|svg '<feDropShadow/>' >pictures/dot.svg
main.txt: there is no picture dot|rm pictures/dot.svg
spare.svg: nothing uses|cp pictures/dot.svg pictures/spare.svg
levels.txt|echo 2 >>tables/levels.txt
main.txt: a number is malformed|echo ' place b dot 1 2x' >>screens/main.txt
END

refused PLAYROOM_BANNER_UNIT_ID \
  cmake -DPLAYROOM_BANNER_UNIT_ID=ca-app-pub-123/456 -P "$repo/cmake/Settings.cmake"
