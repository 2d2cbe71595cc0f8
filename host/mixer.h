#pragma once

#include <SDL_mixer.h>

#include <array>
#include <optional>
#include <span>

#include "engine/content.h"
#include "engine/device.h"
#include "host/sdl.h"

namespace host {

// Plays the baked sounds through SDL2_mixer. It is silent until it is opened, and stays so if there
// is no sound device. A sound is decoded when it is played and kept until its channel plays
// another.
class Mixer final : public engine::Audio {
 public:
  static constexpr int kRate = 48000;  // that of the sound files, so that none is resampled
  static constexpr int kBufferSamples = 1024;
  static constexpr int kChannels = 16;

  explicit Mixer(std::span<const engine::SoundData> sounds) : sounds_(sounds) {}
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() override;

  void open();
  void play(std::string_view asset, double volume) override;
  void stopAll() override;
  void setPaused(bool paused) const;

 private:
  struct Decoded {
    std::string_view asset;
    std::shared_ptr<Mix_Chunk> chunk;
  };

  Decoded decode(std::string_view asset) const;

  std::span<const engine::SoundData> sounds_;
  std::optional<Subsystem> audio_;
  bool open_ = false;
  std::array<Decoded, kChannels> channels_;
};

}  // namespace host
