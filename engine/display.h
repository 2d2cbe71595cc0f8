#pragma once

#include <functional>
#include <vector>

#include "engine/library.h"
#include "engine/pointer.h"
#include "engine/schedule.h"

namespace engine {

struct KeyEvent {
  enum class Key { Back, Other };
  Key key = Key::Other;
  bool cancelled = false;  // the key's default action is not to happen
};

// One picture at one place on the stage.
struct Sprite {
  PicturePtr picture;
  Rect box;
  double opacity = 1;

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Everything in view, bottom to top. Two equal frames look the same, so the second is not drawn.
using Frame = std::vector<Sprite>;

// The whole engine as its two users meet it. A game puts objects and handlers into the layers; a
// host feeds in time, the finger and keys, and draws the frames that come out.
class Display {
 public:
  explicit Display(Content content) : library(content) {}
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() = default;

  Library library;
  Layers layers;
  Pointer pointer{layers};
  Schedule schedule{layers.root()};
  std::function<void(KeyEvent&)> onKey;

  // Lets time pass, and runs the ticks that fall in it. Of a stall only the first moment counts.
  void advance(Time elapsed);
  Time untilNextTick() const { return Ticks(1) - schedule.now() % Ticks(1); }

  // Whether time would change nothing, so that a host may sleep until the next input.
  bool atRest() const;

  // Whether the key's default action is still to happen.
  bool pressKey(KeyEvent::Key key) const;

  Frame frame() const;

 private:
  void tick() const;
};

}  // namespace engine
