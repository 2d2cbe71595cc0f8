/*
 * Turns the wishes of a simulated child into pointer events and ticks on a real game, and writes
 * each basic step to a script that can be replayed. The named gestures build on one another: drag
 * uses carry, carry uses lift, and lift uses press, which waits until the object can be gripped.
 * Steps are written down before they are carried out, so the script includes the one that failed.
 */
#include "tests/support/child.h"

#include <iomanip>

#include "tools/replay/grip.h"

namespace testing_support {
namespace {

using engine::Point;

constexpr int kPatience = 200;  // ticks

std::ostream& operator<<(std::ostream& out, Point point) {
  // Seventeen significant digits bring a double back exactly, so a replayed finger lands on the
  // same point.
  return out << std::setprecision(17) << point.x << ' ' << point.y;
}

}  // namespace

void Child::wait(int ticks) {
  // One line stands for the whole wait, but the game advances tick by tick so that afterStep sees
  // each state in between.
  script_ << "tick " << ticks << '\n';
  for (int i = 0; i < ticks; ++i) {
    game_.display.advance(engine::Ticks(1));
    afterStep();
  }
}

void Child::press(Point point) {
  script_ << "press " << point << '\n';
  game_.display.pointer.press(point);
  afterStep();
}

void Child::move(Point point) {
  script_ << "move " << point << '\n';
  game_.display.pointer.move(point);
  afterStep();
}

void Child::release() {
  script_ << "release\n";
  game_.display.pointer.release();
  afterStep();
}

void Child::loseFocus() {
  script_ << "cancel\n";
  game_.display.pointer.cancel();
}

void Child::pressBackKey() {
  script_ << "back\n";
  // An unconsumed back key ends the game, as the platform would do.
  if (game_.display.pressKey(engine::KeyEvent::Key::Back)) game_.stage.device().quit();
}

void Child::jumpTo(int position) {
  script_ << "goto " << position << '\n';
  game_.stage.jumpTo(position);
}

void Child::jumpTo(std::string_view label) {
  const std::optional<int> position = game_.stage.sequence().find({label});
  if (!position) throw std::runtime_error("There is no label " + std::string(label));
  jumpTo(*position);
}

Point Child::press(std::string_view name) {
  for (int waited = 0; waited < kPatience; ++waited) {
    // A name that is not on the screen throws at once from gripOf; the patience is for objects
    // that exist but are still hidden, covered or too small.
    if (const std::optional<Point> grip = gripOf(name)) {
      press(*grip);
      return *grip;
    }
    wait(1);
  }
  throw std::runtime_error("No finger can reach " + std::string(name));
}

void Child::tap(std::string_view name) {
  press(name);
  release();
}

void Child::lift(std::string_view name) { move(press(name)); }

void Child::carry(std::string_view name, Point to) {
  lift(name);
  // The offset is measured after the lift, because lifting may already have moved the object. With
  // the finger at (60, 300), the origin at (120, 300) and a goal of (150, 260), the finger goes to
  // (90, 260).
  move(game_.display.pointer.position() + (to - placeOf(name)));
}

void Child::drag(std::string_view name, Point to) {
  carry(name, to);
  release();
}

engine::NodePtr Child::find(std::string_view name) const {
  engine::NodePtr found;
  engine::forEachNode(game_.display.layers.root(), [&](engine::Node& node) {
    // Later matches replace earlier ones, so the last node visited wins.
    if (node.name == name) found = node.shared_from_this();
  });
  return found;
}

const engine::Node& Child::operator[](std::string_view name) const {
  const engine::NodePtr node = find(name);
  if (!node) throw std::runtime_error("There is no " + std::string(name) + " on " + label());
  // The reference outlives the local pointer only because the game's tree owns the node, so do not
  // keep it once the screen may have changed.
  return *node;
}

std::optional<Point> Child::gripOf(std::string_view name) const {
  return replay::gripOf((*this)[name], game_.display.layers.root());
}

bool Child::sees(std::string_view name) const {
  const engine::NodePtr node = find(name);
  return node && node->shown();
}

std::string Child::label() const {
  return std::string(game_.stage.sequence().labelAt(game_.stage.position()).value_or(""));
}

}  // namespace testing_support
