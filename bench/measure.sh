#!/usr/bin/env bash
# Measures the game's speed and size under Xvfb, beside a bare SDL window. Takes a few minutes.
# SDL_RENDER_DRIVER=software in the environment measures that renderer instead of SDL's choice.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C

if [[ ${1:-} != --inside ]]; then
  source tools/packages.sh
  need_packages "${BUILD_PACKAGES[@]}" "${WINDOW_PACKAGES[@]}"
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build --preset release
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -noreset" bench/measure.sh --inside
fi

cd build/release
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
calc() { awk "BEGIN { printf \"%.$1f\", $2 }"; }
median() { sort -n | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'; }

# Starts a program whose pictures are noted in pictures.log.
launch() {
  : >pictures.log
  began=${EPOCHREALTIME/./}
  LD_PRELOAD=$PWD/libpresent-probe.so "$1" 3>>pictures.log >/dev/null 2>&1 &
  pid=$!
}

finish() {
  kill $pid 2>/dev/null || true
  wait $pid || true
}

# In microseconds.
time_to_first_picture() {
  launch "$1"
  until [[ -s pictures.log ]]; do sleep 0.2; done
  echo $(($(head -n 1 pictures.log) - began))
  finish
}

# Of all its threads, in nanoseconds.
processor_time() { cat /proc/$pid/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }

rm -f bare.times game.times
for _ in {1..21}; do
  time_to_first_picture ./bench-bare-window >>bare.times
  time_to_first_picture ./playroom >>game.times
done
bare=$(median <bare.times) game=$(median <game.times)
echo "first picture: $(calc 0 "$game / 1000") ms, bare window $(calc 0 "$bare / 1000") ms," \
  "$(calc 2 "$game / $bare") times"

launch ./playroom
sleep 10 # the intro and the start button's bounce
pictures=$(wc -l <pictures.log) busy=$(processor_time)
sleep 20
echo "still screen: $(($(wc -l <pictures.log) - pictures)) redraws in 20 s," \
  "$(calc 2 "($(processor_time) - $busy) / 2e8") % of a core"
finish

echo "peak memory of the bare window: $(calc 1 "$(./bench-bare-window)") MiB"
./bench-play-through
./bench-tick 2>/dev/null | awk '/^tick/ { print $1 ": " $2 " " $3 }'
strip -o playroom.stripped playroom
echo "stripped executable: $(calc 2 "$(stat -c %s playroom.stripped) / 2^20") MiB"
