#pragma once
// The involute of the table's 20° base circle, with ruota's own sines (maths/trig.h), so every
// workshop figure is the same double on every machine. Angles in radians.
#include <numbers>

namespace ruota::involute {

inline constexpr double kPi = std::numbers::pi;    // the true pi; the table's own is kProgramPi
inline constexpr double kPressureAngle = kPi / 9;  // 20°

double tan(double a);
// inv a = tan a - a.
double inv(double a);
// The angle a from 0 to pi/2 whose involute is v (v >= 0).
double inverse_inv(double v);
// cos and sin of the pressure angle.
double cos_pressure();
double sin_pressure();

}  // namespace ruota::involute
