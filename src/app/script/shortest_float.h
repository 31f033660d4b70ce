#pragma once
// A float as the shortest decimal that reads back as the same float.
#include <string>

namespace ruota {

// The digits std::to_chars gives for a finite float, plain or in exponent form, whichever is
// shorter ("20", "9.424778", "0.90000004", "1e+30", "-0"). Not for infinities or NaN.
std::string shortest_float(float value);

// The same, from printf and strtof alone, for C++ libraries without std::to_chars of a float.
std::string shortest_float_portable(float value);

}  // namespace ruota
