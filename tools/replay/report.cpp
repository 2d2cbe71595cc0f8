/*
 * Describes the stage as JSON: where it is in its sequence, and the nodes in its tree that have a
 * name. The grip of each is searched for from the same root, so whatever lies over an object is
 * taken into account.
 */
#include "tools/replay/report.h"

#include "tools/replay/grip.h"

namespace replay {
namespace {

// To a thousandth, and whole numbers without a point.
Json number(double value) {
  // 1.23456 becomes 1.235, and 2.0004 becomes the integer 2. A tiny negative value comes out as 0,
  // not as -0.0.
  const double rounded = std::round(value * 1000) / 1000;
  return rounded == std::round(rounded) ? Json(std::lround(rounded)) : Json(rounded);
}

Json describe(const engine::Node& node, engine::Node& root) {
  const engine::Transform place = node.toStage();
  const engine::Rect box = node.box();
  // Reported as null if there is none, as for a node that is inert or not drawn, or has such a
  // parent.
  const std::optional<engine::Point> grip = gripOf(node, root);
  return {{"name", node.name},
          {"x", number(place.shift.x)},
          {"y", number(place.shift.y)},
          {"scale", number(place.scale)},
          {"visible", node.shown()},
          {"frame", node.frame()},
          {"box", {number(box.left), number(box.top), number(box.right), number(box.bottom)}},
          {"grip", grip ? Json{number(grip->x), number(grip->y)} : Json()}};
}

}  // namespace

Json report(const shell::Stage& stage) {
  engine::Node& root = stage.display().layers.root();
  Json objects = Json::array();
  engine::forEachNode(root, [&](const engine::Node& node) {
    if (!node.name.empty()) objects.push_back(describe(node, root));
  });
  const std::optional<std::string_view> label = stage.sequence().labelAt(stage.position());
  return {{"position", stage.position()},
          {"label", label ? Json(*label) : Json()},
          {"section", stage.sequence().at(stage.position()).section},
          {"playing", stage.playing()},
          {"objects", objects}};
}

}  // namespace replay
