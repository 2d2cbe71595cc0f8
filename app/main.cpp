#include <iostream>

#include "app/game.h"
#include "host/main_loop.h"
#include "host/sdl_device.h"
#include "shell/settings.h"

int main(int /*argc*/, char** /*argv*/) try {
  host::Window window("Playroom");
  host::Mixer mixer(engine::bakedContent().sounds);
  host::SdlDevice device;
  app::Game game(mixer, device,
                 {.seed = static_cast<std::uint32_t>(SDL_GetPerformanceCounter()),
                  .adverts = shell::settings::kAdvertStandIn});
  host::MainLoop loop(window, mixer, game.display);

  // The picture comes first; the sound device has the whole intro to wake up in.
  loop.draw();
  window.setIcon(game.display.library.make("icon")->picture()->bitmap());
  mixer.open();
  while (loop.runOnce()) {
  }
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "Playroom cannot run: " << failure.what() << '\n';
  return 1;
}
