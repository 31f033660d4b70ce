#pragma once
// A float or a double as the shortest decimal that reads back as the same value.
#include <string>

namespace ruota {

// The digits std::to_chars gives for a finite value, plain or in exponent form, whichever is
// shorter ("20", "9.424778", "0.90000004", "1e+30", "-0", "15.321282318519802"). Not for
// infinities or NaN.
std::string shortest_float(float value);
std::string shortest_double(double value);

// The same from printf and strtod alone, for C++ libraries without std::to_chars of floating
// types (the browser's); its printf and strtod round correctly, as glibc's do.
std::string shortest_float_portable(float value);
std::string shortest_double_portable(double value);

}  // namespace ruota
