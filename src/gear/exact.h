#pragma once
// The one way a formula is evaluated: from the stored floats in extended precision (a 64-bit
// significand), rounded once to float when stored. Write a formula as
//   store(r.DE, (ext(r.N) + kTwo) * r.M - r.C);
// ext() lifts the first operand, so the whole left-to-right expression is long double.
#include <limits>

namespace ruota {

static_assert(std::numeric_limits<long double>::digits == 64,
              "formulas need long double with a 64-bit significand (x87 extended precision)");

using Extended = long double;

constexpr Extended ext(float stored) {
  return static_cast<Extended>(stored);
}
constexpr Extended ext(double constant) {
  return static_cast<Extended>(constant);
}

// Rounds the extended result once, to the nearest float, and stores it.
constexpr void store(float& field, Extended value) {
  field = static_cast<float>(value);
}

// pi as the program holds it: the double nearest to 3.141592653589, not the full pi.
inline constexpr double kPi = 3.141592653589;

}  // namespace ruota
