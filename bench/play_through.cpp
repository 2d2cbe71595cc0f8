// Plays the whole game three times in a real window, with real sound, as fast as it goes. Prints
// the peak memory after each time, and the slowest screen change.

#include <malloc.h>

#include <iomanip>
#include <iostream>
#include <map>

#include "bench/peak_memory.h"
#include "host/main_loop.h"
#include "tests/support/play.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

class MuteDevice final : public engine::Device {
  void useTouchPoints() override {}
  void log(std::string_view /*line*/) override {}
  void openUrl(std::string_view /*url*/) override {}
  void quit() override {}
};

double heapInMiB() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// A change lasts from the finger's lift until every picture of the new screen is a texture and the
// frame is handed to the renderer. Each change counts with its best of the three times.
using Changes = std::map<std::string, Milliseconds>;

void playThrough(host::Window& window, host::Painter& painter, host::Mixer& mixer,
                 Changes& changes) {
  MuteDevice device;
  app::Game game(mixer, device, {});
  testing_support::Child child(game);

  engine::Frame shown;
  std::string_view screen = "intro";
  Clock::time_point stepBegan = Clock::now();
  int steps = 0;
  child.afterStep = [&] {
    const std::string_view now = game.stage.sequence().at(game.stage.position()).scene.content;
    if (now != screen || ++steps % 10 == 0) {
      shown = game.display.frame();
      painter.draw(shown);
      if (now != screen) {
        const Milliseconds took = Clock::now() - stepBegan;
        const std::string change = std::string(screen) + " to " + std::string(now);
        changes[change] = std::min(changes.try_emplace(change, took).first->second, took);
      }
      SDL_RenderPresent(&window.renderer());
      SDL_PumpEvents();
    }
    screen = now;
    stepBegan = Clock::now();
  };
  playEverything(child);
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) try {
  host::Window window("Playroom");
  host::Mixer mixer(engine::bakedContent().sounds);
  mixer.open();
  host::Painter painter(window.renderer());
  // Reading all content pages the whole executable in, which would otherwise look like growth.
  for (const engine::PictureData& picture : engine::bakedContent().pictures) {
    engine::decode(picture, [](int /*firstRow*/, std::span<const engine::Pixel> /*pixels*/) {});
  }
  for (const engine::SoundData& sound : engine::bakedContent().sounds) {
    mixer.play(sound.name, 0);
    mixer.stopAll();
  }

  Changes changes;
  std::cout << std::fixed << std::setprecision(1);
  for (int round = 1; round <= 3; ++round) {
    playThrough(window, painter, mixer, changes);
    std::cout << "play-through " << round << ": peak memory " << peakMemoryInMiB()
              << " MiB, heap in use at its end " << heapInMiB() << " MiB\n";
  }
  const auto slowest = std::ranges::max_element(changes, {}, &Changes::value_type::second);
  std::cout << "slowest screen change: " << slowest->second.count() << " ms (" << slowest->first
            << ")\naudio buffer: " << 1000.0 * host::Mixer::kBufferSamples / host::Mixer::kRate
            << " ms\n";
  return 0;
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
