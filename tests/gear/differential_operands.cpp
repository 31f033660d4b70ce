#include "gear/differential_operands.h"

#include <bit>
#include <cmath>
#include <limits>

namespace ruota::differential {

int Draw::between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng_);
}
bool Draw::chance(double p) {
  return fraction() < p;
}
double Draw::fraction() {
  return std::uniform_real_distribution<double>(0, 1)(rng_);
}

float Draw::any_float() {
  return std::bit_cast<float>(static_cast<std::uint32_t>(rng_()));
}

float Draw::float_with_exponent(int exponent, bool negative) {
  const auto fraction_bits = static_cast<std::uint32_t>(rng_()) & 0x7f'ffffu;
  const auto biased = static_cast<std::uint32_t>(exponent + 127);
  return std::bit_cast<float>((negative ? 0x8000'0000u : 0u) | (biased << 23) | fraction_bits);
}

float Draw::ordinary_float() {
  return float_with_exponent(between(-12, 20), chance(0.2));
}

float Draw::sparse_float() {
  std::uint32_t fraction_bits = 0;
  for (int n = between(0, 3); n > 0; --n) fraction_bits |= 1u << between(0, 22);
  const auto biased = static_cast<std::uint32_t>(between(0, 254));
  if (biased == 0 && fraction_bits == 0) fraction_bits = 1u << between(0, 22);
  return std::bit_cast<float>((chance(0.5) ? 0x8000'0000u : 0u) | (biased << 23) | fraction_bits);
}

float Draw::special_float() {
  static const float kSpecials[] = {
      0.0f,
      -0.0f,
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      std::bit_cast<float>(0xffc0'0000u),  // what an invalid operation gives
      std::bit_cast<float>(0x7fc0'0000u),
      std::numeric_limits<float>::max(),
      -std::numeric_limits<float>::max(),
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::denorm_min(),
      -std::numeric_limits<float>::denorm_min(),
      std::bit_cast<float>(0x007f'ffffu),  // the largest subnormal
      1.0f,
      2.0f,
      0.3f,
      0.475f,
      0.5f,
      0.4f,
      2.34f,
      6.0f,
      10.0f,
      15.0f,
  };
  constexpr int kCount = sizeof kSpecials / sizeof kSpecials[0];
  return kSpecials[between(0, kCount - 1)];
}

float Draw::some_float() {
  const double p = fraction();
  if (p < 0.35) return any_float();
  if (p < 0.60) return ordinary_float();
  if (p < 0.85) return sparse_float();
  return special_float();
}

double Draw::some_double(const std::vector<double>& constants) {
  const double p = fraction();
  if (p < 0.4 && !constants.empty()) {
    return constants[static_cast<std::size_t>(between(0, int(constants.size()) - 1))];
  }
  if (p < 0.6) return std::bit_cast<double>(rng_());
  if (p < 0.75) return static_cast<double>(special_float());
  if (p < 0.9) return std::ldexp(1.0 + fraction(), between(-40, 40));
  // Sparse: a few bits, anywhere.
  std::uint64_t fraction_bits = 0;
  for (int n = between(0, 3); n > 0; --n) fraction_bits |= std::uint64_t{1} << between(0, 51);
  const auto biased = static_cast<std::uint64_t>(between(0, 2046));
  return std::bit_cast<double>((chance(0.5) ? std::uint64_t{1} << 63 : 0) | (biased << 52) |
                               fraction_bits);
}

Operands independent_operands(Draw& draw, const Shape& shape) {
  Operands o;
  int fs = 0;
  int ds = 0;
  for (Kind k : shape.kinds) {
    if (k == Kind::f) {
      o.f[fs++] = draw.some_float();
    } else {
      o.d[ds] = draw.some_double(shape.constants[static_cast<std::size_t>(ds)]);
      ++ds;
    }
  }
  if (shape.last_term >= 0 && draw.chance(0.2)) {
    // The last term nearly cancels the rest, a few float steps away from it.
    float& term = o.f[shape.last_term];
    term = 0;
    const long double rest = shape.x87(o);
    term = static_cast<float>(shape.last_term_sign > 0 ? -rest : rest);
    for (int steps = draw.between(-3, 3); steps != 0; steps += steps > 0 ? -1 : 1) {
      term = std::nextafter(term, steps > 0 ? std::numeric_limits<float>::infinity()
                                            : -std::numeric_limits<float>::infinity());
    }
  }
  return o;
}

long double ulps_from_tie(long double value) {
  constexpr long double kFar = 1e30L;
  const long double a = std::fabs(value);
  if (!std::isfinite(a) || a == 0 || a >= 0x1p128L) return kFar;
  const int exponent = std::ilogb(a);
  const long double float_ulp = std::ldexp(1.0L, std::max(exponent - 23, -149));
  const long double tie = (std::floor(a / float_ulp) + 0.5L) * float_ulp;
  return std::fabs(a - tie) / std::ldexp(1.0L, exponent - 63);
}

}  // namespace ruota::differential

namespace ruota::differential {

namespace {

int exponent_of(long double v) {
  return std::ilogb(v);
}

// An odd number of exactly `bits` bits.
std::uint64_t odd_with_bits(Draw& draw, int bits) {
  if (bits <= 1) return 1;
  const std::uint64_t top = std::uint64_t{1} << (bits - 1);
  return top | (draw.bits() & (top - 1)) | 1;
}

// The double that solves for the tie is off by up to half its last bit, some 2^9 units of the
// last of 64 bits: one float in a few hundred brings the result close enough.
template <typename Try>
void for_each_float_from(float& f, Try try_it) {
  for (int n = 0; n < 4096 && !try_it(); ++n) {
    f = std::nextafter(f, std::numeric_limits<float>::infinity());
  }
}

bool lands_near(const Draw::Tie& t, long double result) {
  return std::fabs(result - t.at) <= 2 * t.ulp64;
}

Operands with_double(float f0, double d0) {
  Operands o;
  o.f[0] = f0;
  o.d[0] = d0;
  return o;
}

}  // namespace

Draw::Tie Draw::tie() {
  std::uint32_t biased = static_cast<std::uint32_t>(between(1, 254));
  auto fraction_bits = static_cast<std::uint32_t>(bits()) & 0x7f'ffffu;
  const double p = fraction();
  if (p < 0.12) {
    biased = 0;  // a tie between subnormals
    if (fraction_bits == 0) fraction_bits = 1;
  } else if (p < 0.14) {
    biased = 254;  // at the top of the range: the last tie rounds to infinity
    fraction_bits = 0x7f'ffffu;
  } else if (p < 0.16) {
    biased = 0;  // between the largest subnormal and the smallest normal
    fraction_bits = 0x7f'ffffu;
  }
  const bool negative = chance(0.5);
  Tie t;
  t.near = std::bit_cast<float>((negative ? 0x8000'0000u : 0u) | (biased << 23) | fraction_bits);
  const long double ulp =
      std::ldexp(1.0L, static_cast<int>(std::max<std::uint32_t>(biased, 1)) - 150);
  t.half = negative ? -ulp / 2 : ulp / 2;
  t.at = static_cast<long double>(t.near) + t.half;
  t.other = std::nextafter(t.near, negative ? -std::numeric_limits<float>::infinity()
                                            : std::numeric_limits<float>::infinity());
  t.ulp64 = std::ldexp(1.0L, exponent_of(std::fabs(t.at)) - 63);
  return t;
}

Operands aim_float_product(Draw& draw) {
  Operands o;
  if (draw.chance(0.8)) {  // a 25-bit odd product: a tie between normal floats
    const std::uint64_t a = odd_with_bits(draw, 13);
    const std::uint64_t low = ((std::uint64_t{1} << 24) + a - 1) / a;
    const std::uint64_t high = ((std::uint64_t{1} << 25) - 1) / a;
    std::uint64_t b = (low + static_cast<std::uint64_t>(draw.between(0, int(high - low)))) | 1;
    if (b > high) b -= 2;
    const int scale = draw.between(-150, 103);  // the product is a x b x 2^scale
    const int ea = draw.between(std::max(-138, scale - 112), std::min(114, scale + 126));
    o.f[0] = std::ldexp(static_cast<float>(a), ea) * (draw.chance(0.5) ? -1.0f : 1.0f);
    o.f[1] = std::ldexp(static_cast<float>(b), scale - ea);
  } else {  // an odd product times 2^-150: a tie between subnormals
    const std::uint64_t a = odd_with_bits(draw, draw.between(1, 12));
    const std::uint64_t b = odd_with_bits(draw, draw.between(1, 12));
    const int ea = draw.between(-137, 100);
    o.f[0] = std::ldexp(static_cast<float>(a), ea);
    o.f[1] = std::ldexp(static_cast<float>(b), -150 - ea) * (draw.chance(0.5) ? -1.0f : 1.0f);
  }
  return o;
}

// A float a and a double b with a op b near a tie: b solved from the tie and a, a stepped until
// the rounded b still lands near it.
template <class Solve, class Op>
Operands aim_with_double(Draw& draw, Solve solve, Op op) {
  const Draw::Tie t = draw.tie();
  float a = draw.float_with_exponent(draw.between(-126, 127), draw.chance(0.5));
  double b = 0;
  for_each_float_from(a, [&] {
    b = static_cast<double>(solve(t.at, a));
    return lands_near(t, op(static_cast<long double>(a), b));
  });
  return with_double(a, b);
}

Operands aim_product_by_double(Draw& draw) {
  return aim_with_double(
      draw, [](long double at, float a) { return at / a; },
      [](long double a, double b) { return a * b; });
}

Operands aim_float_quotient(Draw& draw) {
  // (t x b) / b with an odd t of few bits: a tie between subnormals, 2^-150 apart.
  const int t_bits = draw.between(1, 23);
  const std::uint64_t t = odd_with_bits(draw, t_bits);
  const std::uint64_t b = odd_with_bits(draw, draw.between(1, 24 - t_bits));
  const int eb = draw.between(1, 100);
  Operands o;
  o.f[0] = std::ldexp(static_cast<float>(t * b), eb - 150);
  o.f[1] = std::ldexp(static_cast<float>(b), eb) * (draw.chance(0.5) ? -1.0f : 1.0f);
  return o;
}

Operands aim_quotient_by_double(Draw& draw) {
  return aim_with_double(
      draw, [](long double at, float a) { return a / at; },
      [](long double a, double b) { return a / b; });
}

Operands aim_product_quotient(Draw& draw) {
  const Draw::Tie t = draw.tie();
  Operands o;
  o.f[0] = draw.float_with_exponent(draw.between(-126, 127), draw.chance(0.5));
  o.f[1] = draw.float_with_exponent(draw.between(-126, 127), draw.chance(0.5));
  for_each_float_from(o.f[1], [&] {
    o.d[0] = static_cast<double>(t.at * o.f[1] / o.f[0]);
    return lands_near(t, static_cast<long double>(o.f[0]) * o.d[0] / o.f[1]);
  });
  return o;
}

// (a + b) / c - d: with a = c x half and d = -near, the result is the tie plus b / c.
Operands aim_sum_quotient_difference(Draw& draw) {
  const Draw::Tie t = draw.tie();
  const int eh = exponent_of(std::fabs(t.half));
  const int eu = exponent_of(t.ulp64);
  const int ec = draw.between(std::max(-126, -124 - eu), std::min(127, 125 - eh));
  const float c = draw.float_with_exponent(ec, draw.chance(0.5));
  const long double units = draw.chance(0.1) ? 0 : draw.fraction() * 8 - 4;
  Operands o;
  o.f[0] = static_cast<float>(c * t.half);
  o.f[1] = static_cast<float>(c * units * t.ulp64);
  o.f[2] = c;
  o.f[3] = -t.near;
  return o;
}

// (a + b) x c - d: a + b is half / c to 48 bits, with a few units of the last bit added.
Operands aim_sum_product_difference(Draw& draw) {
  const Draw::Tie t = draw.tie();
  const int eh = exponent_of(std::fabs(t.half));
  const int eu = exponent_of(t.ulp64);
  const int ec = draw.between(std::max(-126, eh - 125), std::min(127, eu + 124));
  const float c =
      draw.chance(0.2) ? std::ldexp(1.0f, ec) : draw.float_with_exponent(ec, draw.chance(0.5));
  const long double units = draw.chance(0.1) ? 0 : draw.fraction() * 8 - 4;
  Operands o;
  o.f[0] = static_cast<float>(t.half / c);
  o.f[1] =
      static_cast<float>((t.half + units * t.ulp64 - static_cast<long double>(o.f[0]) * c) / c);
  o.f[2] = c;
  o.f[3] = -t.near;
  return o;
}

// a - b x c with b x c = half x (1 - j^2 x 2^-46), exact: the result is a tie less a few units,
// from the float on either side.
Operands aim_difference_of_product(Draw& draw) {
  const Draw::Tie t = draw.tie();
  const long double room = 4 * std::ldexp(t.ulp64 / std::fabs(t.half), 46);
  const int most = static_cast<int>(std::min(std::sqrt(room), 4'000'000.0L));
  const int j = draw.between(0, most);
  const int eh = exponent_of(std::fabs(t.half));
  const int e1 = draw.between(std::max(-126, eh - 126), std::min(126, eh + 125));
  const bool from_near = draw.chance(0.5);
  Operands o;
  o.f[0] = from_near ? t.near : t.other;
  const float b = std::ldexp(1.0f + std::ldexp(static_cast<float>(j), -23), e1);
  o.f[1] = (from_near == (t.half > 0)) ? -b : b;
  o.f[2] = std::ldexp(1.0f - std::ldexp(static_cast<float>(j), -23), eh - e1);
  return o;
}

Operands aim_speed_quotient(Draw& draw) {
  const Draw::Tie t = draw.tie();
  Operands o;
  o.f[0] = draw.float_with_exponent(draw.between(-126, 127), draw.chance(0.2));
  o.d[1] = kProgramPi;  // the speed is the free operand
  for_each_float_from(o.f[0], [&] {
    const long double length = static_cast<long double>(o.f[0]) * o.d[1];
    o.d[0] = static_cast<double>(t.at * length);
    return lands_near(t, o.d[0] / length);
  });
  return o;
}

Operands aim_float_sum(Draw& draw) {
  const Draw::Tie t = draw.tie();
  Operands o;
  const bool from_near = draw.chance(0.5);
  o.f[0] = from_near ? t.near : t.other;
  o.f[1] = static_cast<float>(from_near ? t.half : -t.half);
  if (draw.chance(0.5)) std::swap(o.f[0], o.f[1]);
  return o;
}

Operands operands_near_a_tie(Draw& draw, const Shape& shape) {
  Operands o;
  for (int tries = 0; tries < 4096; ++tries) {
    o = shape.aim(draw);
    if (ulps_from_tie(shape.x87(o)) <= 2) return o;
  }
  return o;
}

}  // namespace ruota::differential
