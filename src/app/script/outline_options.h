#pragma once
// ruota-script's outline options: --svg FILE, --dxf FILE (standard output as script_outputs.h
// says), with
// --backlash MM, --bore MM and --tolerance MM.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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

// When args[i] is an outline option, takes it (and its value, moving i on) and returns true;
// a bad value leaves its one-line reason in `error`. Otherwise returns false.
bool take_outline_option(const std::vector<std::string>& args, std::size_t& i,
                         OutlineOptions& options, std::string& error);

// Why the outline options do not go together or with the others, or "" when they do.
std::string outline_options_conflict(const OutlineOptions& options, bool batch);

// The options' lines of the usage.
const char* outline_usage_text();

}  // namespace ruota
