/*
 * Plays sounds on whichever mixer channel is free. play decodes into that channel's slot in
 * channels_, which owns the chunk while it sounds and lets decode share it with later calls.
 * Without a device open_ stays false, and playing, stopping and pausing do nothing.
 */
#include "host/mixer.h"

#include <iostream>

namespace host {

Mixer::~Mixer() {
  // The chunks have to be freed before the mixer closes, and the members would go only after it.
  channels_ = {};
  if (open_) Mix_CloseAudio();
}

void Mixer::open() {
  if (audio_.emplace(SDL_INIT_AUDIO).started()) {
    const QuietDrivers quiet;
    open_ = Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
  }
  if (open_) {
    Mix_AllocateChannels(kChannels);
  } else {
    std::cerr << "There is no sound device, so the game is silent (" << SDL_GetError() << ").\n";
  }
}

void Mixer::play(std::string_view asset, double volume) {
  const int channel = open_ ? Mix_GroupAvailable(-1) : -1;
  // With all 16 channels busy this is -1, so a 17th sound is dropped and none is cut off.
  if (channel < 0) return;
  channels_[channel] = decode(asset);
  if (!channels_[channel].chunk) return;
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, channels_[channel].chunk.get(), 0);
}

void Mixer::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

void Mixer::setPaused(bool paused) const {
  if (open_) (paused ? Mix_Pause : Mix_Resume)(-1);
}

Mixer::Decoded Mixer::decode(std::string_view asset) const {
  const auto* kept = std::ranges::find(channels_, asset, &Decoded::asset);
  if (kept != channels_.end()) return *kept;
  const auto sound = std::ranges::find(sounds_, asset, &engine::SoundData::name);
  if (sound == sounds_.end()) return {};
  SDL_RWops* ogg = SDL_RWFromConstMem(sound->ogg.data(), static_cast<int>(sound->ogg.size()));
  return {sound->name, {Mix_LoadWAV_RW(ogg, SDL_TRUE), Mix_FreeChunk}};
}

}  // namespace host
