#pragma once
// Every expression shape the formulas evaluate, each written twice: with Extended, as the
// formulas write it, and once for any number type as the reference, x87's long double. The
// differential test runs both on the same operands and wants the same float to the bit. The
// reference in 113 bits only tells which cases a wider intermediate would store otherwise.
#include <cstdint>
#include <limits>
#include <vector>

#include "gear/exact.h"

namespace ruota::differential {

// The reference needs x87 extended precision; elsewhere the comparison is not made.
#if defined(__x86_64__) || defined(__i386__)
static_assert(std::numeric_limits<long double>::digits == 64,
              "the reference is the x87 extended format, a 64-bit significand");
inline constexpr bool kHaveX87 = true;
#else
inline constexpr bool kHaveX87 = false;
#endif

class Draw;

enum class Kind : std::uint8_t { f, d };  // a float field or constant, a double constant

struct Operands {
  float f[4] = {};   // the float operands, in order of appearance
  double d[2] = {};  // the double operands, in order of appearance
};

struct Shape {
  const char* name;      // e.g. "a*b/c"
  const char* formulas;  // where the program evaluates it
  std::vector<Kind> kinds;
  std::vector<std::vector<double>> constants;  // what the program puts in each double operand
  Extended (*extended)(const Operands&);
  long double (*x87)(const Operands&);  // every operand lifted onto the x87 stack first
  // One try at operands whose result lies on a float tie or near one (differential_operands).
  Operands (*aim)(Draw&);
  // The float operand that is added (+1) or subtracted (-1) last, which can cancel the rest.
  int last_term = -1;
  int last_term_sign = 0;
  // The same rounded once to float from 113 bits, where the compiler has them (x86-64).
  float (*quad)(const Operands&) = nullptr;
};

const std::vector<Shape>& shapes();

// The x87 result rounded to float, or the one of Extended.
float stored(Extended value);
float stored_x87(long double value);

}  // namespace ruota::differential
