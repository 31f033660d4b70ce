#pragma once
// The sizes the workshop and the outline take, one rule for all: 5 to 10 000 teeth, a module
// from 0.01 to 1000 mm, a diameter, of a wheel or of a reading, up to a kilometre, and a profile
// shift from -1 to +2 modules. Within
// them every figure they compute is a finite double. Each check gives nothing when the value
// is within, else the Reason (out_of_range) as ruota-script writes it.
#include <optional>
#include <string>

#include "workshop/or_reason.h"

namespace ruota::workshop {

inline constexpr int kMinTeeth = 5;
inline constexpr int kMaxTeeth = 10000;
inline constexpr double kMinModuleMm = 0.01;
inline constexpr double kMaxModuleMm = 1000;
inline constexpr double kMaxDiameterMm = 1e6;
// Beyond these a pinion's tooth is pointed or its root cut away, whatever its count.
inline constexpr double kMinShift = -1;
inline constexpr double kMaxShift = 2;

// Greater than zero and finite (not infinite, not NaN).
bool positive_finite(double v);

// "a whole number from 5 to 10000": the tooth counts taken, as every message names them.
std::string teeth_range();
// "WHAT must be a whole number from 5 to 10000", or nothing for 5 to 10000 teeth:
// teeth_out_of_range("the number of teeth", 4).
std::optional<Reason> teeth_out_of_range(const std::string& what, int teeth);

// "the module is below 0.01 mm" or "the module is above 1000 mm", or nothing when it is within.
// A module typed as 0.01 is stored as the float nearest it, which lies just under the double
// 0.01, and is taken as the 0.01 it was typed as: 0.01f is within, 0.0099999f below.
std::optional<Reason> module_out_of_range(double module_mm);

// "the profile shift must be a number from -1 to 2", or nothing for a shift within.
std::optional<Reason> shift_out_of_range(double shift);

// "WHAT must be a positive number of mm up to 1000000", or nothing when `mm` is one:
// reading_out_of_range("a span", 1e300) refuses, 1000000 is within.
std::optional<Reason> reading_out_of_range(const std::string& what, double mm);

}  // namespace ruota::workshop
