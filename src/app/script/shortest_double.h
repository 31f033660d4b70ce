#pragma once
// A double as the shortest decimal that reads back as the same double.
#include <string>

namespace ruota {

// The digits std::to_chars gives for a finite double, plain or in exponent form, whichever is
// shorter ("20", "15.321282318519802", "1e-07"). Not for infinities or NaN.
std::string shortest_double(double value);

// The same from printf and strtod alone: the browser's C++ library has no std::to_chars of a
// double, and its printf and strtod round correctly, as glibc's do.
std::string shortest_double_portable(double value);

}  // namespace ruota
