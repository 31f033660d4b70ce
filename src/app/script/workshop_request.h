#pragma once
// What the workshop is asked, as ruota-script's command line and the page's panels give it:
//   --identify Z D [--odd] [--span K:WK:WK1]
//   --check [--span K] [--pins D] [--bore MM] KEYS
//   --mate Z2 [--shift2 X2] [--centre A] [--internal] [--keep-tips] KEYS
// (the wheel: KEYS or script/wheel_options.h's flags)
#include <optional>

namespace ruota {

struct WorkshopRequest {
  enum class Kind { identify, check, mate };
  Kind kind = Kind::identify;
  // --identify
  int teeth = 0;
  double outside = 0;
  bool odd = false;
  std::optional<int> span_teeth;  // K, for --identify and --check
  double span_length = 0;         // WK
  double next_span_length = 0;    // WK1
  // --check
  std::optional<double> pin_diameter;
  std::optional<double> bore;  // mm
  // --mate
  int mate_teeth = 0;
  bool internal = false;
  double mate_shift = 0;         // x2
  std::optional<double> centre;  // mm: the shifts' sum reaches it
  bool keep_tips = false;        // the tips not shortened for the pair
  bool operator==(const WorkshopRequest&) const = default;
};

}  // namespace ruota
