#pragma once
// The one way a formula is evaluated: from the stored floats in extended precision (a 64-bit
// significand), rounded once to float when stored. Write a formula as
//   store(r.DE, (ext(r.N) + kTwo) * r.M - r.C);
// ext() lifts the first operand, so the whole left-to-right expression is Extended, ruota's own
// arithmetic, which gives the same bits on every machine.
#include "gear/extended.h"

namespace ruota {

inline Extended ext(float stored) {
  return Extended(stored);
}
inline Extended ext(double constant) {
  return Extended(constant);
}

// Rounds the extended result once, to the nearest float, and stores it.
inline void store(float& field, Extended value) {
  field = value.to_float();
}

// pi as the program holds it: the double nearest to 3.141592653589, not the full pi (the
// drawing's arcs use the true one).
inline constexpr double kProgramPi = 3.141592653589;

}  // namespace ruota
