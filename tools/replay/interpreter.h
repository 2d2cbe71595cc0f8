#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "tools/replay/camera.h"
#include "tools/replay/recorder.h"

namespace replay {

// Carries out the commands of docs/replay.md on a game with a virtual clock.
class Interpreter {
 public:
  Interpreter(std::uint32_t seed, bool adverts) : recorded_(seed, adverts) {}

  // One line of JSON for one line of input, whatever that line is.
  std::string answer(const std::string& line);

 private:
  using Words = std::vector<std::string>;

  void run(const Words& words);
  void tick(const std::string& count);
  void goTo(const std::string& where);
  void shot(const std::string& file);

  RecordedGame recorded_;
  std::optional<Camera> camera_;
};

// The whole word as a number, if it is one.
template <typename Number>
std::optional<Number> numberIn(std::string_view word) {
  Number number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return number;
}

}  // namespace replay
