#pragma once
// ruota's own extended-precision number: a 64-bit significand, rounded to nearest with ties to
// even after every operation, and an exponent far wider than any formula needs, so nothing
// overflows or goes subnormal before the one rounding to float. It is integer arithmetic only,
// so the same keys give the same bits on every machine, whatever its long double is.
//
// Floats and doubles convert exactly and implicitly, like they do to long double, so a formula
// reads as plain arithmetic once its first operand is lifted. NaN behaves as on the x87 of
// x86-64 when both operands sit on its stack: an operation on one NaN gives that NaN made quiet,
// on two NaNs the one with the larger significand (the positive one when they differ only in
// sign), and an invalid operation (inf - inf, 0 x inf, 0 / 0, inf / inf) gives the negative
// quiet NaN with no payload.
#include <cstdint>

namespace ruota {

class Extended {
 public:
  constexpr Extended() = default;  // +0
  Extended(float value);           // exact
  Extended(double value);          // exact

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);

  // Rounds to the nearest float, ties to even, subnormals included; beyond the float range the
  // result is an infinity. The only way back to float.
  float to_float() const;
  explicit operator float() const { return to_float(); }

 private:
  enum class Kind : std::uint8_t { zero, finite, infinite, nan };
  // finite: significand has its top bit set and the value is significand x 2^(exponent - 63).
  // nan: significand is the x87 one (top bit and quiet bit set, then the payload).
  std::uint64_t significand_ = 0;
  std::int32_t exponent_ = 0;
  bool negative_ = false;
  Kind kind_ = Kind::zero;

  static constexpr Extended make(Kind kind, bool negative, std::int32_t exponent = 0,
                                 std::uint64_t significand = 0) {
    Extended e;
    e.kind_ = kind;
    e.negative_ = negative;
    e.exponent_ = exponent;
    e.significand_ = significand;
    return e;
  }
  friend struct ExtendedMath;
};

}  // namespace ruota
