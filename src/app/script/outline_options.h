#pragma once
// What ruota-script's outline options ask: --svg FILE, --dxf FILE (standard output as
// script_outputs.h says), with --backlash MM, --bore MM and --tolerance MM.
#include <optional>
#include <string>

#include "workshop/outline.h"

namespace ruota {

struct OutlineOptions {
  std::optional<std::string> svg_path;
  std::optional<std::string> dxf_path;
  std::optional<double> backlash_mm;
  std::optional<double> bore_mm;
  std::optional<double> tolerance_mm;
  bool wanted() const { return svg_path || dxf_path; }
  // What the outline is asked, with the defaults for what is not given.
  workshop::OutlineRequest request() const {
    return {bore_mm.value_or(0), tolerance_mm.value_or(workshop::kFinestToleranceMm)};
  }
  // How much thinner than its rack cuts it the tooth is drawn (script/named_wheel.h).
  double backlash() const { return backlash_mm.value_or(0); }
  bool operator==(const OutlineOptions&) const = default;
};

}  // namespace ruota
