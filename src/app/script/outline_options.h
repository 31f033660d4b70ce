#pragma once
// What ruota-script's outline options ask: --svg FILE, --dxf FILE (standard output as
// script_outputs.h says), with --backlash MM, --bore MM and --tolerance MM.
#include <optional>
#include <string>

namespace ruota {

struct OutlineOptions {
  std::optional<std::string> svg_path;
  std::optional<std::string> dxf_path;
  std::optional<double> backlash_mm;
  std::optional<double> bore_mm;
  std::optional<double> tolerance_mm;
  bool wanted() const { return svg_path || dxf_path; }
  bool operator==(const OutlineOptions&) const = default;
};

}  // namespace ruota
