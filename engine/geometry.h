/*
 * Value types for the stage's plane: points, boxes, and transforms that carry both from an
 * object's space to an outer one. Transforms compose, so a walk down a tree of objects can bring a
 * nested box to the stage and compare it with kStage. A box includes its left and top edges but
 * not its right and bottom ones.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// A place or a distance in stage pixels; y grows downwards.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
};

inline double distance(Point a, Point b) {
  const Point d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect around(Point centre, Point size) {
    const Point corner = centre - size / 2;
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool empty() const { return right <= left || bottom <= top; }

  // Boxes that lie apart give an inverted box, not a zero one: 0 to 10 with 20 to 30 gives left 20
  // and right 10. Check empty() before using its size.
  constexpr Rect intersection(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  // Boxes that only touch at an edge do not overlap.
  constexpr bool overlaps(const Rect& other) const { return !intersection(other).empty(); }

  // An empty box adds nothing, wherever it lies. Without these tests a default box would stretch
  // the union to the origin.
  constexpr Rect united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  // Of two boxes that meet at x = 10, only the one that starts there holds a point on that edge.
  constexpr bool contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// From an object's own space to an outer one: a scale about the origin, then a shift.
struct Transform {
  Point shift{};
  double scale = 1;

  constexpr Point operator()(Point p) const { return shift + p * scale; }
  constexpr Rect operator()(const Rect& r) const {
    return {shift.x + r.left * scale, shift.y + r.top * scale, shift.x + r.right * scale,
            shift.y + r.bottom * scale};
  }
  // The inner transform applies first: an outer shift of 100 and scale of 2 with an inner 10 and 3
  // give shift 120 and scale 6.
  constexpr Transform operator()(const Transform& inner) const {
    return {(*this)(inner.shift), scale * inner.scale};
  }
  // Needs a scale other than zero.
  constexpr Point inverse(Point p) const { return (p - shift) / scale; }
};

inline constexpr Rect kStage{0, 0, 840, 525};

// Pictures have this many pixels for each stage pixel.
inline constexpr int kPictureScale = 2;

}  // namespace engine
