// The arcs' sine, cosine and inverse functions: one double for each argument on every machine,
// and close to the true values.
#include "maths/trig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>

namespace ruota {
namespace {

std::string hex(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

std::int64_t units_apart(double a, double b) {
  const auto x = std::bit_cast<std::int64_t>(a), y = std::bit_cast<std::int64_t>(b);
  return x > y ? x - y : y - x;
}

enum class Function { sin, cos, acos, asin };

double apply(Function f, double x) {
  switch (f) {
    case Function::sin:
      return trig::sin(x);
    case Function::cos:
      return trig::cos(x);
    case Function::acos:
      return trig::acos(x);
    case Function::asin:
      return trig::asin(x);
  }
  return 0;
}

// For the first nine arguments glibc and the C library of the browser build give two doubles a
// unit apart, so with either library's functions in their place the test fails on the other's
// machine; the rest are angles of the tooth drawing. make arm64 runs it on arm64 as well.
TEST(DrawingTrig, GivesTheSameBitsOnEveryMachine) {
  struct Case {
    Function f;
    double x, expected;
  };
  const Case cases[] = {
      {Function::sin, 0x1.4986eap-7, 0x1.49857e005eaefp-7},
      {Function::sin, 0x1.4bd33ep-7, 0x1.4bd1ca5521557p-7},
      {Function::sin, 0x1.4c6882p-7, 0x1.4c670c5eafa9ap-7},
      {Function::cos, 0x1.650cb8p-7, 0x1.fff8381324556p-1},
      {Function::cos, 0x1.71628p-7, 0x1.fff7ac115bf6ap-1},
      {Function::cos, 0x1.be93dp-7, 0x1.fff3d3eee076p-1},
      {Function::acos, 0x1.770c7p-10, 0x1.91c1f2262a2aep+0},
      {Function::acos, 0x1.7731e6db6db6ep-10, 0x1.91c1e8c872ae9p+0},
      {Function::acos, 0x1.78f8bdb6db6dbp-10, 0x1.91c17712b427ep+0},
      {Function::cos, double{2.63544726f}, -0x1.bfce29015b754p-1},   // ANG3
      {Function::cos, double{1.42593396f}, 0x1.27a43edeafd65p-3},    // ANG5
      {Function::cos, double{1.40149939f}, 0x1.5910f58d482edp-3},    // ANG7
      {Function::cos, double{1.04719758f}, 0x1.fffffe4e6f747p-2},    // ANG8
      {Function::sin, double{3.14159274f}, -0x1.777a5cf72cec6p-24},  // ANG2
  };
  for (const Case& c : cases) {
    const double got = apply(c.f, c.x);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.expected))
        << "function " << int(c.f) << " of " << hex(c.x) << " is " << hex(got) << ", expected "
        << hex(c.expected);
  }
  EXPECT_EQ(trig::atan2(250, 100), 0x1.30b6d796a4da8p+0);  // where the flanks' slope turns
}

// Against the C library, itself within a unit of the truth: every 1024th float from 0.001 to
// 4 pi.
TEST(DrawingTrig, StaysWithinAUnitOrTwoOfTheLastPlace) {
  std::int64_t worst_sin = 0, worst_cos = 0, worst_inverse = 0;
  const auto last = std::bit_cast<std::uint32_t>(4 * std::numbers::pi_v<float>);
  for (auto bits = std::bit_cast<std::uint32_t>(0.001f); bits < last; bits += 1024) {
    const float t = std::bit_cast<float>(bits);
    const double x = t;
    worst_sin = std::max(worst_sin, units_apart(trig::sin(x), std::sin(x)));
    worst_cos = std::max(worst_cos, units_apart(trig::cos(x), std::cos(x)));
    const double c = std::cos(x), y = 700 * std::sin(x), w = 300 * c;
    worst_inverse = std::max({worst_inverse, units_apart(trig::acos(c), std::acos(c)),
                              units_apart(trig::asin(c), std::asin(c)),
                              units_apart(trig::atan2(y, w), std::atan2(y, w))});
  }
  EXPECT_LE(worst_sin, 1);
  EXPECT_LE(worst_cos, 1);
  EXPECT_LE(worst_inverse, 2);
}

TEST(DrawingTrig, EdgesAndSpecialValuesAsIeeeSays) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kPi = std::numbers::pi;
  EXPECT_EQ(trig::cos(0), 1);
  EXPECT_TRUE(std::signbit(trig::sin(-0.0)));
  EXPECT_EQ(trig::atan2(0.0, -0.0), kPi);
  EXPECT_EQ(trig::atan2(-0.0, -0.0), -kPi);
  EXPECT_TRUE(std::signbit(trig::atan2(-0.0, 1)));
  EXPECT_EQ(trig::atan2(1, 0), kPi / 2);
  EXPECT_EQ(trig::atan2(-1, 0), -kPi / 2);
  EXPECT_EQ(trig::atan2(kInf, kInf), kPi / 4);
  EXPECT_EQ(trig::atan2(1, -kInf), kPi);
  EXPECT_EQ(trig::acos(1), 0);
  EXPECT_EQ(trig::acos(-1), kPi);
  EXPECT_EQ(trig::asin(1), kPi / 2);
  EXPECT_EQ(trig::asin(-1), -kPi / 2);
  for (const double nan : {trig::sin(kInf), trig::cos(-kInf), trig::sin(kNaN), trig::acos(1.5),
                           trig::asin(-2), trig::atan2(kNaN, 1)})
    EXPECT_TRUE(std::isnan(nan));
}

}  // namespace
}  // namespace ruota
