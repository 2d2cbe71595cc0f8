#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace shell {

class Stage;

// One visit of a screen: its state and its handlers. The stage makes it on entry, when the placed
// objects are there, so the constructor is the screen's set-up step; and destroys it on leaving.
class Screen {
 public:
  Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  virtual ~Screen() = default;

  // For a screen that runs over several positions: the stage has reached this one, counted from 0.
  virtual void arriveAt(int /*offset*/) {}
};

struct Label {
  std::string_view name;
  int offset = 0;  // from the scene's first position
};

// A screen of assets/screens with the code that runs it. It takes up one position of the stage for
// each of its frames, and its objects stay while the stage moves among those.
struct Scene {
  std::string_view content;
  std::vector<Label> labels;
  std::function<std::unique_ptr<Screen>(Stage&)> enter;
};

using Scenes = std::vector<Scene>;

struct Section {
  std::string_view name;
  Scenes scenes;
};

// Where a move leads. Without a section it is the one shown; without a label, the section's start.
struct Destination {
  std::string_view label{};
  std::string_view section{};
};

// The scene that a Screen of this class runs.
template <typename ScreenClass>
Scene sceneOf(std::string_view content, std::vector<Label> labels = {}) {
  return {content, std::move(labels),
          [](Stage& stage) { return std::make_unique<ScreenClass>(stage); }};
}

// A scene for each row of a static table, named and labelled by the row's `label`.
template <typename ScreenClass>
Scenes scenesOf(const auto& table) {
  Scenes scenes;
  for (const auto& row : table) {
    scenes.push_back({row.label, {{row.label}}, [&row](Stage& stage) {
                        return std::make_unique<ScreenClass>(stage, row);
                      }});
  }
  return scenes;
}

}  // namespace shell
