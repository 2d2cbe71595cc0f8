#include "tools/replay/grip.h"

#include <numbers>

namespace replay {
namespace {

using engine::Point;

constexpr double kStep = 4;     // between the points that are tried
constexpr int kDeepEnough = 4;  // steps from the edge that leave room for a fingertip
constexpr int kDirections = 16;

class Probe {
 public:
  Probe(const engine::Node& object, engine::Node& root) : object_(object), root_(root) {}

  bool reaches(Point point) const {
    const engine::Node* found = engine::kStage.contains(point) ? root_.objectAt(point) : nullptr;
    return found != nullptr && found->isWithin(object_);
  }

  // How many rings around the point lie wholly on the object; -1 if the point itself does not.
  int depthAt(Point point) const {
    if (!reaches(point)) return -1;
    for (int ring = 1; ring <= kDeepEnough; ++ring) {
      for (int i = 0; i < kDirections; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDirections;
        if (!reaches(point + Point{std::cos(angle), std::sin(angle)} * (ring * kStep)))
          return ring - 1;
      }
    }
    return kDeepEnough;
  }

 private:
  const engine::Node& object_;
  engine::Node& root_;
};

// The points of a grid over the box, nearest to `first` first.
std::vector<Point> pointsIn(const engine::Rect& box, Point first) {
  std::vector<Point> points;
  for (int row = 0; row * kStep < box.height(); ++row) {
    for (int column = 0; column * kStep < box.width(); ++column) {
      points.push_back({std::ceil(box.left) + column * kStep, std::ceil(box.top) + row * kStep});
    }
  }
  std::ranges::stable_sort(points, {}, [&](Point point) { return distance(point, first); });
  return points;
}

}  // namespace

std::optional<Point> gripOf(const engine::Node& object, engine::Node& root) {
  for (const engine::Node* node = &object; node != nullptr; node = node->parent()) {
    if (node->inert || !node->drawn()) return std::nullopt;
  }
  const Probe probe(object, root);
  const Point origin = object.toStage().shift;
  if (probe.depthAt(origin) == kDeepEnough) return origin;

  std::optional<Point> best;
  int bestDepth = -1;
  for (const Point point : pointsIn(object.box().intersection(engine::kStage), origin)) {
    const int depth = probe.depthAt(point);
    if (depth == kDeepEnough) return point;
    if (depth > bestDepth) best = point;
    bestDepth = std::max(bestDepth, depth);
  }
  return best;
}

}  // namespace replay
