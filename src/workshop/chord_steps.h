#pragma once
// How many chords a curve needs to stay within a distance e of it. Lengths in mm, angles in
// radians.
#include <cmath>

namespace ruota::workshop {

// The steps of `step` that cover `span`: at least one, none for nothing to cover.
inline int steps(double span, double step) {
  if (!(span > 0)) return 0;
  const double n = std::ceil(span / step);
  return n < 1 ? 1 : static_cast<int>(n);
}

// The angle of a chord of a circle of radius r no farther than e from it:
// r (1 - cos(a/2)) <= r a^2 / 8 = e. r 20 mm, e 0.0009 mm: 0.018974 (332 chords a turn).
inline double arc_step(double r, double e) {
  return std::sqrt(8 * e / r);
}

}  // namespace ruota::workshop
