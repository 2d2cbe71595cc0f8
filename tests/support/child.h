#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/game.h"

namespace testing_support {

// Plays a game with nothing but a finger and patience, and keeps what it did as a replay script.
// It throws when it is asked for something that a child could not do.
class Child {
 public:
  explicit Child(app::Game& game) : game_(game) {}

  // Runs after each tick and each event of the finger.
  std::function<void()> afterStep = [] {};

  void wait(int ticks);
  void press(engine::Point point);
  void move(engine::Point point);
  void release();
  void loseFocus();
  void pressBackKey();
  void jumpTo(int position);
  void jumpTo(std::string_view label);

  // These wait a while for the object to come within reach.
  engine::Point press(std::string_view name);
  void tap(std::string_view name);
  void lift(std::string_view name);  // presses it and stirs the finger, so that it is dragged
  void carry(std::string_view name, engine::Point to);  // lifts it and moves its origin there
  void drag(std::string_view name, engine::Point to);   // carries it and lets go

  engine::NodePtr find(std::string_view name) const;  // the topmost of that name, or null
  const engine::Node& operator[](std::string_view name) const;
  engine::Point placeOf(std::string_view name) const { return (*this)[name].toStage().shift; }
  std::optional<engine::Point> gripOf(std::string_view name) const;
  bool sees(std::string_view name) const;
  std::string label() const;  // empty where there is none
  std::string script() const { return script_.str(); }

 private:
  app::Game& game_;
  std::ostringstream script_;
};

}  // namespace testing_support
