#pragma once
// The exact decimal expansion of a float's magnitude, digit by digit. Every float is a whole
// number times a power of two, so its expansion is finite (at most 39 integer digits and 149
// fraction digits); the formatter rounds from these digits, never through printf.
#include <cstdint>
#include <string_view>

namespace ruota {

class ExactDecimal {
 public:
  // `magnitude` must be finite; its sign is ignored.
  explicit ExactDecimal(float magnitude);

  // The integer part, most significant digit first; empty when it is 0.
  std::string_view integer_digits() const {
    return {integer_ + kIntegerCapacity - integer_size_, static_cast<std::size_t>(integer_size_)};
  }

  // The next digit after the point (0 to 9); 0 for ever once the fraction is used up.
  int next_fraction_digit();

 private:
  static constexpr int kIntegerCapacity = 40;  // 2^128 has 39 digits

  char integer_[kIntegerCapacity];
  int integer_size_ = 0;
  // The fraction as a 192-bit fixed-point number 0.high_middle_low_; multiplying by 10 pushes
  // the next digit out of the top.
  std::uint64_t high_ = 0, middle_ = 0, low_ = 0;
};

}  // namespace ruota
