#include "gear/differential_shapes.h"

#include "gear/differential_operands.h"

namespace ruota::differential {

namespace {

// Each operand goes onto the x87 stack as it is. Unless hidden, the compiler knows that a
// product of two floats rounded to float needs no long double, does it in single precision and
// keeps the number but not x87's choice between two NaNs.
long double x(float v) {
  long double lifted = v;
#if defined(__x86_64__) || defined(__i386__)
  asm("" : "+t"(lifted));
#endif
  return lifted;
}
long double x(double v) {
  long double lifted = v;
#if defined(__x86_64__) || defined(__i386__)
  asm("" : "+t"(lifted));
#endif
  return lifted;
}

using K = Kind;
using O = Operands;

}  // namespace

// clang-format off
const std::vector<Shape>& shapes() {
  static const std::vector<Shape> kShapes = {
      {"a*b", "C = 0.3 x M, DP = N x M, L = M x 6, S = P x 0.475 ...", {K::f, K::f}, {},
       [](const O& o) { return ext(o.f[0]) * o.f[1]; },
       [](const O& o) { return x(o.f[0]) * x(o.f[1]); },
       aim_float_product},
      {"a*pi", "P = M x pi", {K::f, K::d}, {{kProgramPi}},
       [](const O& o) { return ext(o.f[0]) * o.d[0]; },
       [](const O& o) { return x(o.f[0]) * x(o.d[0]); },
       aim_product_by_double},
      {"a/b", "N = DP / M, M = DP / N", {K::f, K::f}, {},
       [](const O& o) { return ext(o.f[0]) / o.f[1]; },
       [](const O& o) { return x(o.f[0]) / x(o.f[1]); },
       aim_float_quotient},
      {"a/pi", "M = P / pi", {K::f, K::d}, {{kProgramPi}},
       [](const O& o) { return ext(o.f[0]) / o.d[0]; },
       [](const O& o) { return x(o.f[0]) / x(o.d[0]); },
       aim_quotient_by_double},
      {"a*pi/c", "N = DP x pi / P", {K::f, K::d, K::f}, {{kProgramPi}},
       [](const O& o) { return ext(o.f[0]) * o.d[0] / o.f[1]; },
       [](const O& o) { return x(o.f[0]) * x(o.d[0]) / x(o.f[1]); },
       aim_product_quotient},
      {"(a+b)/c-d", "N = (DE + C) / M - 2", {K::f, K::f, K::f, K::f}, {},
       [](const O& o) { return (ext(o.f[0]) + o.f[1]) / o.f[2] - o.f[3]; },
       [](const O& o) { return (x(o.f[0]) + x(o.f[1])) / x(o.f[2]) - x(o.f[3]); },
       aim_sum_quotient_difference, 3, -1},
      {"(a+b)*c-d", "DE = (N + 2) x M - C", {K::f, K::f, K::f, K::f}, {},
       [](const O& o) { return (ext(o.f[0]) + o.f[1]) * o.f[2] - o.f[3]; },
       [](const O& o) { return (x(o.f[0]) + x(o.f[1])) * x(o.f[2]) - x(o.f[3]); },
       aim_sum_product_difference, 3, -1},
      {"a-b*c", "DI = DP - M x 2.34", {K::f, K::f, K::f}, {},
       [](const O& o) { return ext(o.f[0]) - ext(o.f[1]) * o.f[2]; },
       [](const O& o) { return x(o.f[0]) - x(o.f[1]) * x(o.f[2]); },
       aim_difference_of_product, 0, +1},
      {"K/(b*pi)", "T = K / (DP x pi)", {K::d, K::f, K::d}, {{300000.0, 540000.0, 780000.0}, {kProgramPi}},
       [](const O& o) { return ext(o.d[0]) / (ext(o.f[0]) * o.d[1]); },
       [](const O& o) { return x(o.d[0]) / (x(o.f[0]) * x(o.d[1])); },
       aim_speed_quotient},
      {"a+b", "the drawing's angles: ANG5 + 0.09", {K::f, K::f}, {},
       [](const O& o) { return ext(o.f[0]) + ext(o.f[1]); },
       [](const O& o) { return x(o.f[0]) + x(o.f[1]); },
       aim_float_sum, 1, +1},
  };
  return kShapes;
}
// clang-format on

float stored(Extended value) {
  float field = 0;
  store(field, value);
  return field;
}

float stored_x87(long double value) {
  return static_cast<float>(value);
}

}  // namespace ruota::differential
