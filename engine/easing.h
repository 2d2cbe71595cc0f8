#pragma once

#include <cmath>
#include <numbers>

namespace engine {

// Maps the share of the time that has passed, 0 to 1, to the share of the way that is covered.
using Easing = double (*)(double);

inline double linear(double t) { return t; }
inline double quadraticIn(double t) { return t * t; }
inline double quadraticOut(double t) { return t * (2 - t); }
inline double quadraticInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
inline double quinticIn(double t) { return t * t * t * t * t; }

// Penner's curve with its default amplitude and period: it overshoots by 37 % and dies away.
inline double elasticOut(double t) {
  constexpr double kPeriod = 0.3;
  return 1 + std::exp2(-10 * t) * std::sin(2 * std::numbers::pi * (t - kPeriod / 4) / kPeriod);
}

}  // namespace engine
