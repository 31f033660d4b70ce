#pragma once
// Floats compared to the bit: every figure is exact, so a difference in the last bit, or in the
// sign of a zero, is a fault. Any NaN matches any NaN.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace ruota::testing {

inline bool same_float(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// C's %a: every bit of the value shows.
inline std::string hex_float(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
  return text;
}

// For EXPECT_PRED_FORMAT2: names the value that differs and shows both in hexadecimal.
inline ::testing::AssertionResult SameFloat(const char* got_expr, const char*, float got,
                                            float want) {
  if (same_float(got, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << got_expr << " is " << hex_float(got) << ", expected " << hex_float(want);
}

// A value as computed and as it must be, with its name for the failure.
struct FloatPair {
  const char* name;
  float got, want;
};

// Each pair to the bit, every failure naming its value.
inline void expect_same_floats(std::initializer_list<FloatPair> pairs) {
  for (const FloatPair& p : pairs) EXPECT_PRED_FORMAT2(SameFloat, p.got, p.want) << p.name;
}

}  // namespace ruota::testing

#define EXPECT_SAME_FLOAT(got, want) EXPECT_PRED_FORMAT2(::ruota::testing::SameFloat, got, want)
