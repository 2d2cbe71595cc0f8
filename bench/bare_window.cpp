// The yardstick: the least that any SDL game does. It opens a window and an audio device, shows one
// picture of the window's size, and prints its peak memory in MiB.

#include <SDL.h>

#include <iostream>
#include <vector>

#include "bench/peak_memory.h"

int main(int /*argc*/, char** /*argv*/) {
  constexpr int kWidth = 1280;
  constexpr int kHeight = 800;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  const SDL_AudioSpec format{48000, AUDIO_S16SYS, 2, 0, 1024, 0, 0, nullptr, nullptr};
  SDL_PauseAudioDevice(SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0), 0);

  const std::vector<Uint32> pixels(std::size_t{kWidth} * kHeight, 0xff8fd8f8);
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  std::cout << peakMemoryInMiB() << '\n';
  SDL_Quit();
  return 0;
}
