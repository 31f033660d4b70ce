#pragma once
// What the workshop is asked, as ruota-script's command line and the page's panels give it:
//   --identify Z [D] [--odd] [--span K:WK:WK1] [--pins D:M] [--resolution R]
//   --check [--span K[:W]] [--pins D[:M]] [--bore MM] [--allowance UPPER:LOWER] KEYS
//   --mate Z2 [--shift2 X2] [--centre A] [--internal] [--keep-tips] KEYS
// (the wheel: KEYS or script/wheel_options.h's flags)
#include <optional>

#include "workshop/allowance.h"
#include "workshop/identify.h"

namespace ruota {

struct WorkshopRequest {
  enum class Kind { identify, check, mate };
  Kind kind = Kind::identify;
  // --identify
  int teeth = 0;
  std::optional<double> outside;  // D, mm
  bool odd = false;
  std::optional<int> span_teeth;  // K, for --identify and --check
  double span_length = 0;         // WK
  double next_span_length = 0;    // WK1
  double resolution = workshop::kDefaultResolutionMm;
  // --check (and the pins of --identify)
  std::optional<double> pin_diameter;
  std::optional<double> measured_span;  // W of --check's --span K:W
  std::optional<double> measured_pins;  // M of --pins D:M
  std::optional<double> bore;           // mm
  std::optional<workshop::Allowance> allowance;
  // --mate
  int mate_teeth = 0;
  bool internal = false;
  double mate_shift = 0;         // x2
  std::optional<double> centre;  // mm: the shifts' sum reaches it
  bool keep_tips = false;        // the tips not shortened for the pair
  bool operator==(const WorkshopRequest&) const = default;
};

}  // namespace ruota
