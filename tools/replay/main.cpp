// playroom-replay runs the real game without a window; see docs/replay.md.

#include <iostream>

#include "tools/replay/interpreter.h"

// Returns 2 for bad options, before a game exists, 1 for an exception and 0 at the end of the
// input.
int main(int argc, char** argv) try {
  const std::vector<std::string> args(argv + 1, argv + argc);
  bool adverts = false;
  std::optional<std::uint32_t> seed = 1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Decided before the index moves on to the value, so that the value is not rejected as an
    // option below. A --seed without a value gets the usage line.
    const bool isSeed = args[i] == "--seed" && i + 1 < args.size();
    if (isSeed) seed = replay::numberIn<std::uint32_t>(args[++i]);
    if (args[i] == "--adverts") adverts = true;
    if (!seed || (!isSeed && args[i] != "--adverts")) {
      std::cerr << "usage: playroom-replay [--adverts] [--seed N] < commands\n";
      return 2;
    }
  }

  replay::Interpreter interpreter(seed.value_or(1), adverts);
  for (std::string line; std::getline(std::cin, line);) {
    // endl flushes, so a program that waits for each answer receives it at once.
    std::cout << interpreter.answer(line) << std::endl;
  }
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "playroom-replay: " << failure.what() << '\n';
  return 1;
}
