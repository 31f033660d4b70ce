#include "console/exact_decimal.h"

#include <bit>
#include <cstring>

namespace ruota {
namespace {

__extension__ typedef unsigned __int128 U128;

// std::bit_cast, which the browser build's library lacks.
std::uint32_t bits_of(float value) {
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

ExactDecimal::ExactDecimal(float magnitude) {
  // magnitude = significand * 2^exponent, with the significand odd (or 0).
  const std::uint32_t bits = bits_of(magnitude);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  std::uint32_t significand = bits & 0x7FFFFF;
  int exponent = -149;
  if (biased != 0) {
    significand |= 0x800000;
    exponent = biased - 150;
  }
  if (significand == 0) return;
  const int trailing = std::countr_zero(significand);
  significand >>= trailing;
  exponent += trailing;

  U128 integer = 0;
  if (exponent >= 0) {
    integer = static_cast<U128>(significand) << exponent;  // below 2^128: the largest float fits
  } else {
    const int fraction_bits = -exponent;  // 1 to 149
    std::uint32_t fraction = significand;
    if (fraction_bits < 32) {
      integer = significand >> fraction_bits;
      fraction = significand & ((std::uint32_t{1} << fraction_bits) - 1);
    }
    // Left-align the fraction's bits below the point of the 192-bit fixed-point number.
    const int at = 192 - fraction_bits;  // 43 to 191
    if (at >= 128) {
      high_ = std::uint64_t{fraction} << (at - 128);
    } else if (at >= 64) {
      const U128 placed = static_cast<U128>(fraction) << (at - 64);
      middle_ = static_cast<std::uint64_t>(placed);
      high_ = static_cast<std::uint64_t>(placed >> 64);
    } else {
      const U128 placed = static_cast<U128>(fraction) << at;
      low_ = static_cast<std::uint64_t>(placed);
      middle_ = static_cast<std::uint64_t>(placed >> 64);
    }
  }

  // In pieces of 19 digits, so that only values from 2^64 on need 128-bit divisions.
  constexpr std::uint64_t kPiece = 10'000'000'000'000'000'000u;
  char* const end = integer_ + kIntegerCapacity;
  char* p = end;
  while (integer > 0xFFFFFFFFFFFFFFFFu) {
    auto piece = static_cast<std::uint64_t>(integer % kPiece);
    integer /= kPiece;
    for (int i = 0; i < 19; ++i, piece /= 10) *--p = static_cast<char>('0' + piece % 10);
  }
  for (auto rest = static_cast<std::uint64_t>(integer); rest != 0; rest /= 10)
    *--p = static_cast<char>('0' + rest % 10);
  integer_size_ = static_cast<int>(end - p);
}

int ExactDecimal::next_fraction_digit() {
  U128 carry = 0;
  if ((low_ | middle_) != 0) {  // only for fractions longer than 64 bits
    const U128 low = static_cast<U128>(low_) * 10;
    low_ = static_cast<std::uint64_t>(low);
    const U128 middle = static_cast<U128>(middle_) * 10 + (low >> 64);
    middle_ = static_cast<std::uint64_t>(middle);
    carry = middle >> 64;
  }
  const U128 high = static_cast<U128>(high_) * 10 + carry;
  high_ = static_cast<std::uint64_t>(high);
  return static_cast<int>(high >> 64);
}

}  // namespace ruota
