#pragma once
// What names the wheel and its tooth on ruota-script's command line: --teeth Z with --module M
// or --diametral-pitch P in place of KEYS, and for it or for the wheel of KEYS --shift X,
// --alpha 20|14.5|25 and --rack iso|table (ISO 53 profile A at 20°, unshifted, by default).
#include <optional>

#include "workshop/module_series.h"
#include "workshop/rack.h"

namespace ruota {

struct WheelOptions {
  std::optional<int> teeth;
  std::optional<double> module;           // mm
  std::optional<double> diametral_pitch;  // teeth per inch of pitch diameter
  double shift = 0;                       // x, in modules
  bool shift_given = false;               // --shift was given (a pair's --centre keeps it)
  const workshop::PressureAngle* alpha = &workshop::kAngle20;
  const workshop::BasicRack* rack = &workshop::kIsoRack;
  // The flags name the wheel, in place of KEYS.
  bool named() const { return teeth.has_value(); }
  // The module the flags give: --module's, or 25.4 / --diametral-pitch's.
  double module_mm() const {
    return module ? *module : workshop::kMmPerInch / diametral_pitch.value_or(0);
  }
  // The tooth the wheel is cut with, thinner by `backlash` mm.
  workshop::ToothForm tooth(double backlash = 0) const {
    return {*rack, alpha->radians, shift, backlash};
  }
  bool operator==(const WheelOptions&) const = default;
};

}  // namespace ruota
