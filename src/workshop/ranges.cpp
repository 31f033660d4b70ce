#include "workshop/ranges.h"

#include <cmath>

namespace ruota::workshop {

namespace {

// The float a typed 0.01 becomes: the smallest module taken.
constexpr double kMinModuleAsTyped = static_cast<float>(kMinModuleMm);

}  // namespace

bool positive_finite(double v) {
  return std::isfinite(v) && v > 0;
}

std::string teeth_range() {
  return "a whole number from " + std::to_string(kMinTeeth) + " to " + std::to_string(kMaxTeeth);
}

std::optional<Reason> teeth_out_of_range(const std::string& what, int teeth) {
  if (teeth >= kMinTeeth && teeth <= kMaxTeeth) return std::nullopt;
  return refused(Refusal::out_of_range, what + " must be " + teeth_range());
}

std::optional<Reason> module_out_of_range(double module_mm) {
  if (!(module_mm >= kMinModuleAsTyped))
    return refused(Refusal::out_of_range, "the module is below 0.01 mm");
  if (!(module_mm <= kMaxModuleMm))
    return refused(Refusal::out_of_range, "the module is above 1000 mm");
  return std::nullopt;
}

std::optional<Reason> shift_out_of_range(double shift) {
  if (shift >= kMinShift && shift <= kMaxShift) return std::nullopt;
  return refused(Refusal::out_of_range, "the profile shift must be a number from -1 to 2");
}

std::optional<Reason> reading_out_of_range(const std::string& what, double mm) {
  if (positive_finite(mm) && mm <= kMaxDiameterMm) return std::nullopt;
  return refused(Refusal::out_of_range, what + " must be a positive number of mm up to 1000000");
}

}  // namespace ruota::workshop
