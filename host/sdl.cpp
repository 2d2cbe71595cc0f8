/*
 * Pairs the start of an SDL subsystem, and the redirection of standard error, with its undoing in
 * a destructor.
 */
#include "host/sdl.h"

#include <fcntl.h>
#include <unistd.h>

namespace host {

Subsystem::Subsystem(Uint32 flag) : flag_(flag) {
  const QuietDrivers quiet;
  started_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  if (started_) SDL_QuitSubSystem(flag_);
}

QuietDrivers::QuietDrivers() : standardError_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (standardError_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  // This redirects the descriptor itself, so C libraries fall silent along with std::cerr.
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietDrivers::~QuietDrivers() {
  if (standardError_ < 0) return;
  dup2(standardError_, STDERR_FILENO);
  close(standardError_);
}

}  // namespace host
