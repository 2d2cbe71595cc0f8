// What one tick of the busiest screens costs, without drawing.

#include <benchmark/benchmark.h>

#include "tests/support/play.h"
#include "tools/replay/recorder.h"

namespace {

using namespace testing_support;

// The jump, the win and the wait come before the loop over state, so their cost stays out of the
// measurement.
void tickOfAWonLevel(benchmark::State& state, const char* label) {
  replay::RecordedGame recorded(1, false);
  Child child(recorded.game);
  child.jumpTo(label);
  win(child, *findLevel(label));
  child.wait(300);
  // Advancing by a whole tick crosses exactly one tick boundary wherever the clock stands, so each
  // iteration runs one tick.
  for ([[maybe_unused]] auto iteration : state) recorded.game.display.advance(engine::Ticks(1));
}

void tickOfTheRide(benchmark::State& state) {
  replay::RecordedGame recorded(1, false);
  shell::Stage& stage = recorded.game.stage;
  stage.jumpTo(kRideStart);
  for ([[maybe_unused]] auto iteration : state) {
    // A long measurement can outlast the ride; without this restart the later iterations would
    // time a stage that no longer plays.
    if (!stage.playing()) stage.playFrom({"ker_abc"});
    recorded.game.display.advance(engine::Ticks(1));
  }
}

BENCHMARK_CAPTURE(tickOfAWonLevel, fish_and_paper, "main_warna6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tickOfAWonLevel, balloons, "pb_1")->Unit(benchmark::kMicrosecond);
BENCHMARK(tickOfTheRide)->Unit(benchmark::kMicrosecond);

}  // namespace
