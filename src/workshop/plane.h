#pragma once
// Points and directions of the wheel's plane, in mm, with ruota's own sines (maths/trig.h).
#include "maths/trig.h"

namespace ruota::workshop {

struct Vec {
  double x = 0;
  double y = 0;
};

inline Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(double k, Vec a) {
  return {k * a.x, k * a.y};
}
inline double dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y;
}
inline Vec polar(double r, double angle) {
  return {r * trig::cos(angle), r * trig::sin(angle)};
}
inline double angle_of(Vec a) {
  return trig::atan2(a.y, a.x);
}

}  // namespace ruota::workshop
