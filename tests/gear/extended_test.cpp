// Extended on its own: conversions, the rounding to float at its edges, and the IEEE rules for
// zeros, infinities and NaN. Its agreement with x87 on every formula shape is
// extended_differential_test.cpp.
#include "gear/extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "gear/exact.h"

namespace ruota {
namespace {

// Comparing bits instead of values tells -0 from +0 and lets a NaN match itself, neither of which
// == on floats does.
std::uint32_t bits(float v) {
  return std::bit_cast<std::uint32_t>(v);
}
float from_bits(std::uint32_t b) {
  return std::bit_cast<float>(b);
}
// Eight lower-case digits with leading zeros, so the text can be compared with literals such as
// "7fe00001" and a failure prints the bit pattern. With its terminator the text takes 9 of the 16
// characters.
std::string hex(std::uint32_t b) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", b);
  return text;
}

constexpr float kInf = std::numeric_limits<float>::infinity();
// 2^128 - 2^104: its last bit is worth 2^104, so the overflow cases turn on half of that, 2^103.
constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kMin = std::numeric_limits<float>::min();
// 2^-149, the spacing of all float subnormals.
constexpr float kTrueMin = std::numeric_limits<float>::denorm_min();
// Not constexpr because from_bits is not. It differs from kDefaultNaN only in the sign bit, which
// is how the cases tell a NaN passed through from one made by an invalid operation.
const float kNaN = from_bits(0x7fc0'0000u);
const float kDefaultNaN = from_bits(0xffc0'0000u);  // what an invalid operation gives

struct Case {
  const char* what;
  Extended value;
  std::uint32_t expected;  // the float's bits
};

// Each value is rounded to float only here, by store(), after its expression has been worked out
// in Extended. EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the
// row's label names the one that failed.
void expect_all(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    float stored = 0;
    store(stored, c.value);
    EXPECT_EQ(hex(bits(stored)), hex(c.expected)) << c.what;
  }
}

TEST(Extended, FloatsComeBackUnchanged) {
  // Both zeros, subnormals, the smallest normal, ordinary values, the largest finite values,
  // infinities and NaNs. The NaNs here all have the quiet bit 0x0040'0000 set; one without it
  // would not come back unchanged, so those are checked after the loop.
  const std::uint32_t samples[] = {
      0x0000'0000u, 0x8000'0000u, 0x0000'0001u, 0x8000'0001u, 0x007f'ffffu, 0x0040'0000u,
      0x0080'0000u, 0x3f80'0000u, 0x3eaa'aaabu, 0x4049'0fdbu, 0x7f7f'ffffu, 0xff7f'ffffu,
      0x7f80'0000u, 0xff80'0000u, 0x7fc0'0000u, 0xffc0'0000u, 0x7fc1'2345u, 0xffff'ffffu,
  };
  for (std::uint32_t b : samples) {
    EXPECT_EQ(hex(bits(Extended(from_bits(b)).to_float())), hex(b));
  }
  // A signalling NaN comes back quiet, its payload kept, as x87 loads it.
  EXPECT_EQ(hex(bits(Extended(from_bits(0x7fa0'0001u)).to_float())), "7fe00001");
  // 0xff80'0001 with the quiet bit 0x0040'0000 set is 0xffc0'0001: the sign and the low payload
  // bit stay.
  EXPECT_EQ(hex(bits(Extended(from_bits(0xff80'0001u)).to_float())), "ffc00001");
}

// A double's 53-bit significand fits in 64 bits, so loading one loses nothing and the only
// rounding is the one to float.
TEST(Extended, DoublesAreExactUntilTheOneRounding) {
  const double third = 1.0 / 3;
  // Floats just above 1 are 2^-23 apart, so 1 + 2^-24 is a tie, and 2^-52 is the last bit a double
  // has there. If loading dropped that bit, the tie would go to even and give 1.0 instead of
  // 0x3f80'0001.
  const double just_above_half_ulp = 1.0 + 0x1p-24 + 0x1p-52;
  // The subnormal 2^-1074 is scaled back to 1 in two steps, since 2^1074 is itself too large for a
  // double. In the NaN row the float keeps the top 23 of 52 fraction bits, so 0x2000'0000, which
  // is bit 29, becomes bit 0.
  expect_all({
      {"1/3 rounds once", Extended(third), bits(static_cast<float>(third))},
      {"the double pi", ext(kProgramPi), 0x4049'0fdbu},
      {"a tie goes to even", Extended(1.0 + 0x1p-24), 0x3f80'0000u},
      {"the next tie goes up to even", Extended(1.0 + 3 * 0x1p-24), 0x3f80'0002u},
      {"a bit past the tie goes up", Extended(just_above_half_ulp), 0x3f80'0001u},
      {"the largest double overflows", Extended(std::numeric_limits<double>::max()), 0x7f80'0000u},
      {"the smallest double is +0", Extended(std::numeric_limits<double>::denorm_min()), 0},
      {"a negative tiny double is -0", Extended(-0x1p-1000), 0x8000'0000u},
      {"a double subnormal stays exact", Extended(0x1p-1074) * 0x1p1000 * 0x1p74, 0x3f80'0000u},
      {"a double NaN keeps the payload's top bits",
       Extended(std::bit_cast<double>(0x7ff8'0000'2000'0000u)), 0x7fc0'0001u},
      {"-inf", Extended(-std::numeric_limits<double>::infinity()), 0xff80'0000u},
  });
}

TEST(Extended, RoundsToFloatAtTheEdges) {
  // 2^-150, halfway between 0 and the smallest subnormal. A float cannot hold it, so it has to
  // stay an Extended for the rows that nudge it by 2^-200 to either side of the tie.
  const Extended half_min_subnormal = Extended(kTrueMin) / 2.0f;
  // Ties go to the even significand: 3 x 2^-150 is 1.5 subnormal steps and goes up to 2, while 5 x
  // 2^-150 is 2.5 steps and goes down to 2. FLT_MAX has an odd significand, so its upper tie goes
  // to 2^128, which is infinity. In the last row one direct rounding would give 0x3f80'0001; the
  // 64-bit sum has already lost the 2^-90.
  expect_all({
      {"FLT_MAX", Extended(kMax), bits(kMax)},
      {"FLT_MAX and less than half an ulp", Extended(kMax) + (0x1p103 - 0x1p80), bits(kMax)},
      {"FLT_MAX and half an ulp: a tie, to even, overflows", Extended(kMax) + 0x1p103f,
       0x7f80'0000u},
      {"-FLT_MAX x 2 is -inf", Extended(-kMax) * 2.0f, 0xff80'0000u},
      {"far above the float range", Extended(kMax) * kMax * kMax, 0x7f80'0000u},
      {"the smallest normal", Extended(kMin), bits(kMin)},
      {"the smallest normal less half a subnormal: a tie to the even normal",
       Extended(kMin) - half_min_subnormal, 0x0080'0000u},
      {"just below it rounds down to the largest subnormal",
       Extended(kMin) - half_min_subnormal - 0x1p-160, 0x007f'ffffu},
      {"subnormal 3 x 2^-150: a tie goes up to 2 x 2^-149", Extended(3.0f) * 0x1p-150, 2},
      {"subnormal 5 x 2^-150: a tie goes down to 2 x 2^-149", Extended(5.0f) * 0x1p-150, 2},
      {"half the smallest subnormal is a tie to +0", half_min_subnormal, 0},
      {"a bit more than half the smallest subnormal", half_min_subnormal + 0x1p-200, 1},
      {"a bit less than half of it", half_min_subnormal - 0x1p-200, 0},
      {"-(half the smallest subnormal) is -0", Extended(-kTrueMin) / 2.0f, 0x8000'0000u},
      {"1/3 of the smallest normal", Extended(kMin) / 3.0f, 0x002a'aaabu},
      {"far below the float range", Extended(kTrueMin) * kTrueMin * kTrueMin, 0},
      {"the smallest subnormal squared, negative", Extended(-kTrueMin) * kTrueMin, 0x8000'0000u},
      {"rounded twice, as x87 does: 1 + 2^-24 + 2^-90 is the tie 1 + 2^-24 in 64 bits, to even",
       Extended(1.0f) + 0x1p-24 + 0x1p-90, 0x3f80'0000u},
  });
}

// At 1 the last of the 64 bits is worth 2^-63, so 2^-64 is a tie. Subtracting the leading part
// again leaves just the low bits, which a float can hold exactly; without that step the rounding
// to float would hide them.
TEST(Extended, RoundsEveryOperationTo64Bits) {
  const double a = 1 + 0x1p-32;
  // a x b is 1 + 2^-31 + 2^-52 + 2^-64 + 2^-84. The 2^-84 takes it past the tie, so it rounds up
  // by 2^-63, whereas a x a ends exactly on the tie and drops its 2^-64.
  const double b = 1 + 0x1p-32 + 0x1p-52;
  // The inner parentheses matter: 2^-64 and 2^-104 are joined first, because added to 1 one after
  // the other both would vanish. In the last row the double 1/3 lies 682.67 units of 2^-65 below
  // the true third and the 64-bit quotient 0.33 above it, which makes 683.
  expect_all({
      {"1 + 2^-64 is a tie, to even: 1", Extended(1.0f) + 0x1p-64 - 1.0f, 0},
      {"each sum rounds on its own", Extended(1.0f) + 0x1p-64 + 0x1p-64 - 1.0f, 0},
      {"1 + 3 x 2^-64 is a tie, to even: 1 + 2^-62", Extended(1.0f) + 0x1.8p-63 - 1.0f,
       0x2080'0000u},
      {"a sum just past the tie rounds up", Extended(1.0f) + (Extended(0x1p-64) + 0x1p-104) - 1.0f,
       0x2000'0000u},
      {"bits shifted out of the smaller term still break the tie: 2^64 + (1 + 2^-63)",
       Extended(0x1p64f) + (Extended(1.0f) + 0x1p-63) - 0x1p64f, bits(2.0f)},
      {"and below it: 2^64 - (0.5 + 2^-64)",
       Extended(0x1p64f) - (Extended(0.5f) + 0x1p-64) - 0x1p64f, bits(-1.0f)},
      {"(1 + 2^-32)^2 drops its 2^-64, a tie", Extended(a) * a - (1 + 0x1p-31), 0},
      {"a product past the tie rounds up", Extended(a) * b - (1 + 0x1p-31 + 0x1p-52), 0x2000'0000u},
      {"a quotient rounds on its remainder: 1/3 in 64 bits, less the double 1/3",
       (Extended(1.0f) / 3.0f - 1.0 / 3) * 0x1p65, bits(683.0f)},
  });
}

TEST(Extended, ZerosInfinitiesAndNaN) {
  const float one = 1.0f;
  // Exact cancellation gives +0, and a sum of zeros is -0 only if both terms are. A subtraction
  // that flipped the sign of its right operand before looking for NaN would fail the two "1 - NaN"
  // rows. In the last row 0x7fa0'0000 wins only because it is made quiet first, as 0x7fe0'0000;
  // compared as it stands it has the smaller significand.
  expect_all({
      {"0 + -0", Extended(0.0f) + -0.0f, 0},
      {"-0 + -0", Extended(-0.0f) + -0.0f, 0x8000'0000u},
      {"-0 - 0", Extended(-0.0f) - 0.0f, 0x8000'0000u},
      {"0 - 0", Extended(0.0f) - 0.0f, 0},
      {"x - x is +0", Extended(3.5f) - 3.5f, 0},
      {"-x + x is +0", Extended(-3.5f) + 3.5f, 0},
      {"-0 x 5", Extended(-0.0f) * 5.0f, 0x8000'0000u},
      {"-0 / -5", Extended(-0.0f) / -5.0f, 0},
      {"1 / -0", Extended(one) / -0.0f, 0xff80'0000u},
      {"-1 / inf", Extended(-one) / kInf, 0x8000'0000u},
      {"inf + 1", Extended(kInf) + one, 0x7f80'0000u},
      {"inf + inf", Extended(kInf) + kInf, 0x7f80'0000u},
      {"-inf x -0.5", Extended(-kInf) * -0.5f, 0x7f80'0000u},
      {"inf / 0", Extended(kInf) / 0.0f, 0x7f80'0000u},
      {"inf - inf", Extended(kInf) - kInf, bits(kDefaultNaN)},
      {"-inf + inf", Extended(-kInf) + kInf, bits(kDefaultNaN)},
      {"0 x inf", Extended(0.0f) * kInf, bits(kDefaultNaN)},
      {"inf x -0", Extended(kInf) * -0.0f, bits(kDefaultNaN)},
      {"0 / 0", Extended(0.0f) / 0.0f, bits(kDefaultNaN)},
      {"inf / -inf", Extended(kInf) / -kInf, bits(kDefaultNaN)},
      {"NaN + 1", Extended(kNaN) + one, bits(kNaN)},
      {"1 - NaN keeps the NaN's sign", Extended(one) - kNaN, bits(kNaN)},
      {"1 - (-NaN)", Extended(one) - kDefaultNaN, bits(kDefaultNaN)},
      {"NaN x 0", Extended(kNaN) * 0.0f, bits(kNaN)},
      {"inf / NaN", Extended(kInf) / kNaN, bits(kNaN)},
      {"two NaNs: the larger payload", Extended(from_bits(0x7fc0'0001u)) * from_bits(0xffc0'0002u),
       0xffc0'0002u},
      {"two NaNs, the other way round", Extended(from_bits(0xffc0'0002u)) / from_bits(0x7fc0'0001u),
       0xffc0'0002u},
      {"two NaNs that differ only in sign: the positive one", Extended(kDefaultNaN) - kNaN,
       bits(kNaN)},
      {"a signalling NaN is made quiet on loading, then compared by its significand",
       Extended(from_bits(0x7fa0'0000u)) + from_bits(0x7fc0'0001u), 0x7fe0'0000u},
  });
}

}  // namespace
}  // namespace ruota
