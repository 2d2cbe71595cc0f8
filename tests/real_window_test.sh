#!/usr/bin/env bash
# Plays the real executable in a real window with real pointer events: from the start screen into a
# level, wins it, and leaves through exit. The replay tool makes the same moves beside it, and says
# where the buttons are and what the window must come to show. Needs the release build.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z ${work:-} || ${1:-} != --inside ]]; then
  source "$repo/tools/packages.sh"
  need_packages "${WINDOW_PACKAGES[@]}"
  work=$(mktemp -d)
  export work
  trap 'rm -rf "$work"' EXIT
  xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -noreset -fbdir $work" "$0" --inside
  exit
fi

cp "$repo/build/release/playroom" "$work" # it needs nothing beside it
cd "$work"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*"
  cat log
  exit 1
}

replay() {
  echo "$*" >&"${mirror[1]}"
  read -r answer <&"${mirror[0]}"
}

# Moves both pointers to an object.
point_at() {
  replay state
  [[ $answer =~ \"name\":\"$1\",\"x\":([0-9]+),\"y\":([0-9]+) ]] || fail "there is no $1"
  x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}
  xdotool mousemove $((x * 1280 / 840)) $((y * 800 / 525))
}

window_matches() {
  replay tick 200
  replay shot expected.png
  for _ in {1..120}; do
    differing=$(convert xwd:Xvfb_screen0 expected.png -scale 25% -fuzz 25% -metric AE -compare \
      -format '%[distortion]' info:)
    ((differing < 100)) && return
    sleep 0.25
  done
  fail "the window differs from the replay in $differing places after $1"
}

press() {
  point_at "$1"
  xdotool mousedown 1
  replay press "$x" "$y"
}

release() {
  xdotool mouseup 1
  replay release
}

coproc mirror { exec "$repo/build/release/playroom-replay"; }
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw timeout 300 ./playroom 2>log &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

window_matches "the intro"
for button in btn_mulai btn_123 btn_puzzle123; do
  press $button
  release
  window_matches $button
done

press p_satu_1
xdotool mousemove_relative 1 0
replay move "$x" "$y"
point_at t_satu_1
replay move "$x" "$y"
release
window_matches "the drop"

for button in btn_nextplayangka_1 btn_kembaliangka_2 btn_kembalimenu123 btn_kembalidepan; do
  press $button
  release
  window_matches $button
done
press btn_keluar1
release
wait $game || fail "exit ended the game with status $?"
grep -qx "Ads not supported on this platform" log || fail "the log is not on standard error"
(($(tr -d '\0' <sound.raw | wc -c) > 100000)) || fail "the game was silent"

SDL_AUDIODRIVER=none ./playroom 2>log &
game=$!
window_matches "the intro, without a sound device"
kill $game # SDL takes this as it takes the closing of the window
wait $game || fail "closing ended the game with status $?"
(($(grep -cvE '^(setup|Ads not)' log) == 1)) || fail "no sound device must be one line"

! env -u DISPLAY timeout 10 ./playroom 2>log || fail "it ran without a display"
[[ $(wc -l <log) == 1 && $(<log) == *"no display"* ]] || fail "no display must be one line"
echo "The game plays in a real window."
