#include "gear/extended.h"

#include <cstring>
#include <utility>

namespace ruota {

namespace {

// GCC and Clang have it on every machine ruota builds for (x86-64, arm64, wasm32).
__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kHalf = kTopBit;
// Far beyond anything three float or double operands can reach (x87 stops at 2^16384), and far
// from overflowing the exponent's int.
constexpr std::int64_t kMaxExponent = std::int64_t{1} << 30;

int leading_zeros(std::uint64_t v) {
  return __builtin_clzll(v);  // v != 0
}

int leading_zeros(Wide v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? leading_zeros(high) : 64 + leading_zeros(static_cast<std::uint64_t>(v));
}

template <typename Bits, typename Float>
Bits bits_of(Float value) {
  static_assert(sizeof(Bits) == sizeof(Float));
  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

// Everything that needs the representation; a struct so that Extended names one friend.
struct ExtendedMath {
  using Kind = Extended::Kind;

  static Extended zero(bool negative) { return Extended::make(Kind::zero, negative); }
  static Extended infinity(bool negative) { return Extended::make(Kind::infinite, negative); }
  static Extended nan(bool negative, std::uint64_t significand) {
    return Extended::make(Kind::nan, negative, 0, significand | kTopBit | kQuietBit);
  }
  // What x87 gives for an invalid operation: the negative quiet NaN without payload.
  static Extended default_nan() { return nan(true, 0); }

  // A finite value significand x 2^(exponent - 63), significand with its top bit set.
  static Extended finite(bool negative, std::int64_t exponent, std::uint64_t significand) {
    if (exponent > kMaxExponent) return infinity(negative);
    if (exponent < -kMaxExponent) return zero(negative);
    return Extended::make(Kind::finite, negative, static_cast<std::int32_t>(exponent), significand);
  }

  // wide has its top bit set; the value is wide x 2^(exponent - 127). Rounds to 64 bits.
  static Extended rounded(bool negative, std::int64_t exponent, Wide wide) {
    auto significand = static_cast<std::uint64_t>(wide >> 64);
    const auto rest = static_cast<std::uint64_t>(wide);
    if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) {
      if (++significand == 0) {
        significand = kTopBit;
        ++exponent;
      }
    }
    return finite(negative, exponent, significand);
  }

  // x87 with both operands on its stack: the larger significand wins; on a tie, the positive one.
  static Extended either_nan(const Extended& a, const Extended& b) {
    if (a.kind_ != Kind::nan) return b;
    if (b.kind_ != Kind::nan) return a;
    if (a.significand_ != b.significand_) return a.significand_ > b.significand_ ? a : b;
    return nan(a.negative_ && b.negative_, a.significand_);
  }

  static Extended add(Extended a, Extended b) {
    if (a.kind_ == Kind::nan || b.kind_ == Kind::nan) return either_nan(a, b);
    if (a.kind_ == Kind::infinite) {
      return b.kind_ == Kind::infinite && a.negative_ != b.negative_ ? default_nan() : a;
    }
    if (b.kind_ == Kind::infinite) return b;
    if (a.kind_ == Kind::zero) return b.kind_ == Kind::zero ? zero(a.negative_ && b.negative_) : b;
    if (b.kind_ == Kind::zero) return a;
    return add_finite(a, b);
  }

  static Extended add_finite(Extended a, Extended b) {
    if (a.exponent_ < b.exponent_ ||
        (a.exponent_ == b.exponent_ && a.significand_ < b.significand_))
      std::swap(a, b);
    // Two bits of headroom for the carry, 62 below the significand for the rounding; what is
    // shifted out of the smaller operand survives as a sticky bit, which keeps the one rounding
    // of the sum correct.
    const Wide large = Wide{a.significand_} << 62;
    const Wide small_exact = Wide{b.significand_} << 62;
    const std::int64_t distance = std::int64_t{a.exponent_} - b.exponent_;
    Wide small = 1;
    if (distance < 128) {
      small = small_exact >> distance;
      if ((small << distance) != small_exact) small |= 1;
    }
    const Wide sum = a.negative_ == b.negative_ ? large + small : large - small;
    if (sum == 0) return zero(false);  // x - x is +0 when rounding to nearest
    const int shift = leading_zeros(sum);
    return rounded(a.negative_, std::int64_t{a.exponent_} + 2 - shift, sum << shift);
  }

  static Extended negated(Extended a) {
    if (a.kind_ != Kind::nan) a.negative_ = !a.negative_;  // a NaN keeps its sign, as on x87
    return a;
  }

  static Extended multiply(const Extended& a, const Extended& b) {
    if (a.kind_ == Kind::nan || b.kind_ == Kind::nan) return either_nan(a, b);
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::infinite || b.kind_ == Kind::infinite) {
      return a.kind_ == Kind::zero || b.kind_ == Kind::zero ? default_nan() : infinity(negative);
    }
    if (a.kind_ == Kind::zero || b.kind_ == Kind::zero) return zero(negative);
    Wide product = Wide{a.significand_} * b.significand_;
    std::int64_t exponent = std::int64_t{a.exponent_} + b.exponent_ + 1;
    if ((product >> 127) == 0) {
      product <<= 1;
      --exponent;
    }
    return rounded(negative, exponent, product);
  }

  static Extended divide(const Extended& a, const Extended& b) {
    if (a.kind_ == Kind::nan || b.kind_ == Kind::nan) return either_nan(a, b);
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::infinite) {
      return b.kind_ == Kind::infinite ? default_nan() : infinity(negative);
    }
    if (b.kind_ == Kind::infinite) return zero(negative);
    if (a.kind_ == Kind::zero) return b.kind_ == Kind::zero ? default_nan() : zero(negative);
    if (b.kind_ == Kind::zero) return infinity(negative);
    // A quotient of 64 bits; the remainder decides the rounding. It is never exactly half the
    // divisor: that would take an odd factor above 2^64 in a's significand. Nor can the rounding
    // carry out of the 64 bits, as the quotient stays below 2^64 - 1.
    const bool at_least_one = a.significand_ >= b.significand_;
    const Wide numerator = Wide{a.significand_} << (at_least_one ? 63 : 64);
    const std::int64_t exponent = std::int64_t{a.exponent_} - b.exponent_ - (at_least_one ? 0 : 1);
    auto quotient = static_cast<std::uint64_t>(numerator / b.significand_);
    const Wide twice_remainder = (numerator - Wide{quotient} * b.significand_) << 1;
    if (twice_remainder > b.significand_) ++quotient;
    return finite(negative, exponent, quotient);
  }

  static float to_float(const Extended& e) {
    const std::uint32_t sign = e.negative_ ? 0x8000'0000u : 0u;
    switch (e.kind_) {
      case Kind::zero:
        return float_of(sign);
      case Kind::infinite:
        return float_of(sign | 0x7f80'0000u);
      case Kind::nan:  // the payload's top bits, as x87 stores it
        return float_of(sign | 0x7f80'0000u |
                        static_cast<std::uint32_t>((e.significand_ >> 40) & 0x7f'ffffu));
      case Kind::finite:
        break;
    }
    if (e.exponent_ > 127) return float_of(sign | 0x7f80'0000u);
    // 24 bits are kept for a normal float, fewer below 2^-126.
    const int dropped = e.exponent_ >= -126 ? 40 : 40 + (-126 - e.exponent_);
    if (dropped > 64) return float_of(sign);  // below half the smallest subnormal
    std::uint64_t kept = dropped == 64 ? 0 : e.significand_ >> dropped;
    const std::uint64_t rest = dropped == 64 ? e.significand_ : e.significand_ << (64 - dropped);
    if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) ++kept;
    // A normal float's kept bits include the leading one, which adds one to the biased exponent;
    // a carry out of them moves on to the next binade, the last one to infinity.
    const std::uint32_t biased_minus_one =
        e.exponent_ >= -126 ? std::uint32_t(e.exponent_ + 126) : 0;
    return float_of(sign | ((biased_minus_one << 23) + static_cast<std::uint32_t>(kept)));
  }

  static float float_of(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
};

Extended::Extended(float value) {
  const auto bits = bits_of<std::uint32_t>(value);
  negative_ = (bits >> 31) != 0;
  const std::uint32_t biased = (bits >> 23) & 0xffu;
  const std::uint64_t fraction = bits & 0x7f'ffffu;
  if (biased == 0xff) {
    kind_ = fraction == 0 ? Kind::infinite : Kind::nan;
    significand_ = fraction == 0 ? 0 : kTopBit | kQuietBit | (fraction << 40);
  } else if (biased != 0) {
    kind_ = Kind::finite;
    exponent_ = static_cast<std::int32_t>(biased) - 127;
    significand_ = (fraction | 0x80'0000u) << 40;
  } else if (fraction != 0) {  // subnormal: fraction x 2^-149
    kind_ = Kind::finite;
    const int shift = leading_zeros(fraction);
    exponent_ = -86 - shift;
    significand_ = fraction << shift;
  }
}

Extended::Extended(double value) {
  const auto bits = bits_of<std::uint64_t>(value);
  negative_ = (bits >> 63) != 0;
  const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7ffu);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7ff) {
    kind_ = fraction == 0 ? Kind::infinite : Kind::nan;
    significand_ = fraction == 0 ? 0 : kTopBit | kQuietBit | (fraction << 11);
  } else if (biased != 0) {
    kind_ = Kind::finite;
    exponent_ = biased - 1023;
    significand_ = (fraction | (std::uint64_t{1} << 52)) << 11;
  } else if (fraction != 0) {  // subnormal: fraction x 2^-1074
    kind_ = Kind::finite;
    const int shift = leading_zeros(fraction);
    exponent_ = -1011 - shift;
    significand_ = fraction << shift;
  }
}

Extended operator+(Extended a, Extended b) {
  return ExtendedMath::add(a, b);
}
Extended operator-(Extended a, Extended b) {
  return ExtendedMath::add(a, ExtendedMath::negated(b));
}
Extended operator*(Extended a, Extended b) {
  return ExtendedMath::multiply(a, b);
}
Extended operator/(Extended a, Extended b) {
  return ExtendedMath::divide(a, b);
}

float Extended::to_float() const {
  return ExtendedMath::to_float(*this);
}

}  // namespace ruota
