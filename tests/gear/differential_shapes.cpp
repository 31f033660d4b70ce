#include "gear/differential_shapes.h"

#include "gear/differential_operands.h"

namespace ruota::differential {

namespace {

// Each operand goes onto the x87 stack as it is. Unless hidden, the compiler knows that a
// product of two floats rounded to float needs no long double, does it in single precision and
// keeps the number but not x87's choice between two NaNs.
struct OntoX87 {
  template <typename Operand>
  long double operator()(Operand v) const {
    long double lifted = v;
#if defined(__x86_64__) || defined(__i386__)
    asm("" : "+t"(lifted));
#endif
    return lifted;
  }
};

#if defined(__x86_64__)
__extension__ typedef __float128 Quad;
struct IntoQuad {
  template <typename Operand>
  Quad operator()(Operand v) const {
    return v;
  }
};
#endif

using K = Kind;
using O = Operands;

// The reference is written once, for any lifting of the operands.
template <typename Reference>
Shape shape(Shape s, Reference) {
  s.x87 = [](const O& o) { return Reference{}(o, OntoX87{}); };
#if defined(__x86_64__)
  s.quad = [](const O& o) { return static_cast<float>(Reference{}(o, IntoQuad{})); };
#endif
  return s;
}

}  // namespace

// Each row: name, where the formulas have it, the operands' kinds, the program's doubles, the
// expression with Extended, the aim at a tie and the float operand that ends it; then the same
// expression for the references.
// clang-format off
const std::vector<Shape>& shapes() {
  static const std::vector<Shape> kShapes = {
      shape({"a*b", "C = 0.3 x M, DP = N x M, L = M x 6, S = P x 0.475 ...", {K::f, K::f}, {},
             [](const O& o) { return ext(o.f[0]) * o.f[1]; },
             nullptr, aim_float_product},
            [](const O& o, auto x) { return x(o.f[0]) * x(o.f[1]); }),
      shape({"a*pi", "P = M x pi", {K::f, K::d}, {{kProgramPi}},
             [](const O& o) { return ext(o.f[0]) * o.d[0]; },
             nullptr, aim_product_by_double},
            [](const O& o, auto x) { return x(o.f[0]) * x(o.d[0]); }),
      shape({"a/b", "N = DP / M, M = DP / N", {K::f, K::f}, {},
             [](const O& o) { return ext(o.f[0]) / o.f[1]; },
             nullptr, aim_float_quotient},
            [](const O& o, auto x) { return x(o.f[0]) / x(o.f[1]); }),
      shape({"a/pi", "M = P / pi", {K::f, K::d}, {{kProgramPi}},
             [](const O& o) { return ext(o.f[0]) / o.d[0]; },
             nullptr, aim_quotient_by_double},
            [](const O& o, auto x) { return x(o.f[0]) / x(o.d[0]); }),
      shape({"a*pi/c", "N = DP x pi / P", {K::f, K::d, K::f}, {{kProgramPi}},
             [](const O& o) { return ext(o.f[0]) * o.d[0] / o.f[1]; },
             nullptr, aim_product_quotient},
            [](const O& o, auto x) { return x(o.f[0]) * x(o.d[0]) / x(o.f[1]); }),
      shape({"(a+b)/c-d", "N = (DE + C) / M - 2", {K::f, K::f, K::f, K::f}, {},
             [](const O& o) { return (ext(o.f[0]) + o.f[1]) / o.f[2] - o.f[3]; },
             nullptr, aim_sum_quotient_difference, 3, -1},
            [](const O& o, auto x) { return (x(o.f[0]) + x(o.f[1])) / x(o.f[2]) - x(o.f[3]); }),
      shape({"(a+b)*c-d", "DE = (N + 2) x M - C", {K::f, K::f, K::f, K::f}, {},
             [](const O& o) { return (ext(o.f[0]) + o.f[1]) * o.f[2] - o.f[3]; },
             nullptr, aim_sum_product_difference, 3, -1},
            [](const O& o, auto x) { return (x(o.f[0]) + x(o.f[1])) * x(o.f[2]) - x(o.f[3]); }),
      shape({"a-b*c", "DI = DP - M x 2.34", {K::f, K::f, K::f}, {},
             [](const O& o) { return ext(o.f[0]) - ext(o.f[1]) * o.f[2]; },
             nullptr, aim_difference_of_product, 0, +1},
            [](const O& o, auto x) { return x(o.f[0]) - x(o.f[1]) * x(o.f[2]); }),
      shape({"K/(b*pi)", "T = K / (DP x pi)", {K::d, K::f, K::d},
             {{300000.0, 540000.0, 780000.0}, {kProgramPi}},
             [](const O& o) { return ext(o.d[0]) / (ext(o.f[0]) * o.d[1]); },
             nullptr, aim_speed_quotient},
            [](const O& o, auto x) { return x(o.d[0]) / (x(o.f[0]) * x(o.d[1])); }),
      shape({"a+b", "the drawing's angles: ANG5 + 0.09", {K::f, K::f}, {},
             [](const O& o) { return ext(o.f[0]) + ext(o.f[1]); },
             nullptr, aim_float_sum, 1, +1},
            [](const O& o, auto x) { return x(o.f[0]) + x(o.f[1]); }),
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
