#pragma once
// The sizes the workshop and the outline take, one rule for both: a module from 0.01 to 1000 mm
// and a diameter, of a wheel or of a reading, up to a kilometre. Within them every figure they
// compute is a finite double; the tooth counts are wheel.h's.
#include <optional>
#include <string>

namespace ruota {

inline constexpr double kMinModuleMm = 0.01;
inline constexpr double kMaxModuleMm = 1000;
inline constexpr double kMaxDiameterMm = 1e6;

// "the module is below 0.01 mm" or "the module is above 1000 mm", or nothing when it is within.
// A module typed as 0.01 is stored as the float nearest it, which lies just under the double
// 0.01, and is taken as the 0.01 it was typed as.
std::optional<std::string> module_out_of_range(double module_mm);

// "WHAT must be a positive number of mm up to 1000000", or nothing when `mm` is one.
std::optional<std::string> reading_out_of_range(const std::string& what, double mm);

}  // namespace ruota
