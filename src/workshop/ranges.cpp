#include "workshop/ranges.h"

#include <cmath>

namespace ruota {

namespace {

// The float a typed 0.01 becomes: the smallest module taken.
constexpr double kMinModuleAsTyped = static_cast<float>(kMinModuleMm);

}  // namespace

std::optional<std::string> module_out_of_range(double module_mm) {
  if (!(module_mm >= kMinModuleAsTyped)) return "the module is below 0.01 mm";
  if (!(module_mm <= kMaxModuleMm)) return "the module is above 1000 mm";
  return std::nullopt;
}

std::optional<std::string> reading_out_of_range(const std::string& what, double mm) {
  if (std::isfinite(mm) && mm > 0 && mm <= kMaxDiameterMm) return std::nullopt;
  return what + " must be a positive number of mm up to 1000000";
}

}  // namespace ruota
