#include "maths/trig.h"

#include <cmath>
#include <numbers>

namespace ruota::trig {

namespace {

constexpr double kTruePi = std::numbers::pi;  // not the program's 3.141592653589
constexpr double kQuarterPi = std::numbers::pi / 4;
constexpr double kTwoOverPi = 2 / std::numbers::pi;
// pi/2 in three parts; the first two end in zero bits, so n times them is exact for every whole
// n below 2^20 and the reduction loses nothing for any angle a drawing uses.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;

// The Taylor series about 0, coefficients 1/n! and 1/n rounded to double: past the last term
// each series is below a unit of the last place on its interval.
// clang-format off
constexpr double kSinTerms[] = {  // -1/3!, 1/5!, ..., -1/19!
    -0x1.5555555555555p-3,  0x1.1111111111111p-7,  -0x1.a01a01a01a01ap-13,
     0x1.71de3a556c734p-19, -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33,
    -0x1.ae7f3e733b81fp-41,  0x1.952c77030ad4ap-49, -0x1.2f49b46814157p-57};
constexpr double kCosTerms[] = {  // -1/2!, 1/4!, ..., 1/20!
    -0x1p-1,                 0x1.5555555555555p-5,  -0x1.6c16c16c16c17p-10,
     0x1.a01a01a01a01ap-16, -0x1.27e4fb7789f5cp-22,  0x1.1eed8eff8d898p-29,
    -0x1.93974a8c07c9dp-37,  0x1.ae7f3e733b81fp-45, -0x1.6827863b97d97p-53,
     0x1.e542ba4020225p-62};
constexpr double kAtanTerms[] = {  // -1/3, 1/5, ..., 1/45
    -0x1.5555555555555p-2,  0x1.999999999999ap-3, -0x1.2492492492492p-3,  0x1.c71c71c71c71cp-4,
    -0x1.745d1745d1746p-4,  0x1.3b13b13b13b14p-4, -0x1.1111111111111p-4,  0x1.e1e1e1e1e1e1ep-5,
    -0x1.af286bca1af28p-5,  0x1.8618618618618p-5, -0x1.642c8590b2164p-5,  0x1.47ae147ae147bp-5,
    -0x1.2f684bda12f68p-5,  0x1.1a7b9611a7b96p-5, -0x1.0842108421084p-5,  0x1.f07c1f07c1f08p-6,
    -0x1.d41d41d41d41dp-6,  0x1.bacf914c1bad0p-6, -0x1.a41a41a41a41ap-6,  0x1.8f9c18f9c18fap-6,
    -0x1.7d05f417d05f4p-6,  0x1.6c16c16c16c17p-6};
// clang-format on

// a0 + z (a1 + z (a2 + ...)).
template <std::size_t n>
double polynomial(const double (&a)[n], double z) {
  double p = a[n - 1];
  for (std::size_t i = n - 1; i-- > 0;) p = p * z + a[i];
  return p;
}

// For |r| up to a little over pi/4.
double sin_near_zero(double r) {
  const double z = r * r;
  return r + r * z * polynomial(kSinTerms, z);
}
double cos_near_zero(double r) {
  const double z = r * r;
  return 1 + z * polynomial(kCosTerms, z);
}
// For |w| up to 7/16.
double atan_near_zero(double w) {
  const double z = w * w;
  return w + w * z * polynomial(kAtanTerms, z);
}

// atan(t) for t >= 0: near 0 by its series, elsewhere as atan(c) + atan(v) about the nearest of
// c = 1/2, 1, 3/2 and infinity, with atan(c) in two parts (hi + lo) and |v| at most 7/16.
struct AtanAnchor {
  double hi, lo;
};
constexpr AtanAnchor kAtanHalf{0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56};
constexpr AtanAnchor kAtanOne{0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55};
constexpr AtanAnchor kAtanThreeHalves{0x1.f730bd281f69bp-1, 0x1.007887af0cbbdp-56};
constexpr AtanAnchor kAtanInfinity{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

double atan_positive(double t) {
  if (t <= 7.0 / 16) return atan_near_zero(t);
  auto about = [](const AtanAnchor& c, double v) { return c.hi + (c.lo + atan_near_zero(v)); };
  if (t <= 11.0 / 16) return about(kAtanHalf, (2 * t - 1) / (2 + t));
  if (t <= 19.0 / 16) return about(kAtanOne, (t - 1) / (t + 1));
  if (t <= 39.0 / 16) return about(kAtanThreeHalves, (t - 1.5) / (1 + 1.5 * t));
  return about(kAtanInfinity, -1 / t);
}

// x = n pi/2 + r with |r| <= pi/4; the quarter turn n modulo 4.
struct Reduced {
  double r;
  int quarter;
};

Reduced reduce(double x) {
  const double n = std::floor(x * kTwoOverPi + 0.5);
  const double r = ((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
  return {r, static_cast<int>(n - 4 * std::floor(n / 4))};
}

}  // namespace

double sin(double x) {
  if (!std::isfinite(x)) return x - x;  // NaN
  if (x == 0) return x;                 // with its sign
  const Reduced a = reduce(x);
  switch (a.quarter) {
    case 0:
      return sin_near_zero(a.r);
    case 1:
      return cos_near_zero(a.r);
    case 2:
      return -sin_near_zero(a.r);
    default:
      return -cos_near_zero(a.r);
  }
}

double cos(double x) {
  if (!std::isfinite(x)) return x - x;
  const Reduced a = reduce(x);
  switch (a.quarter) {
    case 0:
      return cos_near_zero(a.r);
    case 1:
      return -sin_near_zero(a.r);
    case 2:
      return -cos_near_zero(a.r);
    default:
      return sin_near_zero(a.r);
  }
}

double atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::abs(x), ay = std::abs(y);
  double a = 0;
  if (ay == 0)
    a = 0;
  else if (std::isinf(ax) && std::isinf(ay))
    a = kQuarterPi;
  else
    a = atan_positive(ay / ax);
  if (std::signbit(x)) a = kTruePi - a;
  return std::copysign(a, y);
}

double asin(double s) {
  return trig::atan2(s, std::sqrt((1 - s) * (1 + s)));
}

double acos(double c) {
  return trig::atan2(std::sqrt((1 - c) * (1 + c)), c);
}

}  // namespace ruota::trig
