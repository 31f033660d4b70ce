#pragma once
// The involute function and its inverse, with ruota's own sines (maths/trig.h), so every
// workshop figure is the same double on every machine. Angles in radians.
#include <numbers>

namespace ruota::workshop {

inline constexpr double kPi = std::numbers::pi;  // the true pi; the table's own is kProgramPi

// tan a = sin a / cos a, by ruota's sines.
double tangent(double a);
// inv a = tan a - a, the angle the involute has turned at pressure angle a: inv 20° =
// 0.014904383867 (any involute table).
double inv(double a);
// The angle a from 0 to pi/2 whose involute is v (v >= 0; 0 for v <= 0): Newton's method from
// above. inverse_inv(0.014904383867) is 20° to 1e-12.
double inverse_inv(double v);

}  // namespace ruota::workshop
