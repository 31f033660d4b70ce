#pragma once
// Operands for the differential test: independent draws from every part of the float range, and
// operands aimed at a tie between two floats.
#include <cstdint>
#include <random>
#include <vector>

#include "gear/differential_shapes.h"

namespace ruota::differential {

class Draw {
 public:
  explicit Draw(std::uint64_t seed) : rng_(seed) {}

  std::uint64_t bits() { return rng_(); }
  int between(int low, int high);  // both included
  bool chance(double p);
  double fraction();  // in [0, 1)

  float any_float();       // every bit pattern alike: subnormals, infinities, NaN payloads
  float ordinary_float();  // sizes a gear may have, either sign
  float sparse_float();    // a few significant bits, anywhere in the range
  float special_float();   // zeros, infinities, NaN, the ends of the range, the constants
  float some_float();      // one of the above
  double some_double(const std::vector<double>& constants);
  // A float with the given exponent and a random significand (normal: -126 to 127).
  float float_with_exponent(int exponent, bool negative);

  // A midpoint between two floats, in or below the normal range, either sign.
  struct Tie {
    float near;         // the float on one side
    float other;        // the float on the other side
    long double at;     // the midpoint
    long double half;   // at - near
    long double ulp64;  // the last of 64 bits at the midpoint
  };
  Tie tie();

 private:
  std::mt19937_64 rng_;
};

// Operands drawn one by one, or with a subtrahend that cancels the rest of the expression.
Operands independent_operands(Draw& draw, const Shape& shape);

// Operands whose 64-bit result should lie on a float tie or within a few units of the last
// bit of one; the caller checks with ulps_from_tie and draws again on a miss.
Operands operands_near_a_tie(Draw& draw, const Shape& shape);

// One try each, for every shape (see differential_shapes.cpp). For a*b, a/b and a+b of two floats
// only exact ties can be aimed at: their exact result is never within 2^-48 of a tie (relative)
// without being on it.
Operands aim_float_product(Draw& draw);
Operands aim_product_by_double(Draw& draw);
Operands aim_float_quotient(Draw& draw);
Operands aim_quotient_by_double(Draw& draw);
Operands aim_product_quotient(Draw& draw);
Operands aim_sum_quotient_difference(Draw& draw);
Operands aim_sum_product_difference(Draw& draw);
Operands aim_difference_of_product(Draw& draw);
Operands aim_speed_quotient(Draw& draw);
Operands aim_float_sum(Draw& draw);

// How far a 64-bit value lies from the nearest midpoint between two floats, in units of its
// last bit (0: on the tie); a large number when it is not finite, zero, or beyond the floats.
long double ulps_from_tie(long double value);

}  // namespace ruota::differential
