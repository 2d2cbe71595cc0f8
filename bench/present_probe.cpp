// Preloaded into a program, this writes the wall-clock time of each picture that the program shows
// to descriptor 3, in microseconds. So the real executable is measured without knowing of it.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto real = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  dprintf(3, "%lld\n", static_cast<long long>(now / std::chrono::microseconds(1)));
}
