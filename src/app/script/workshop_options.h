#pragma once
// The workshop's command lines of ruota-script:
//   --identify Z D [--odd] [--span K:WK:WK1] [--json]
//   --check [--span K] [--pins D] [--json] KEYS     (or --batch instead of KEYS)
//   --mate Z2 [--internal] [--json] KEYS            (or --batch instead of KEYS)
#include <optional>
#include <string>
#include <vector>

namespace ruota {

struct ParsedCommandLine;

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
  // --mate
  int mate_teeth = 0;
  bool internal = false;
  bool operator==(const WorkshopRequest&) const = default;
};

// Whether `args` ask for the workshop (name --identify, --check or --mate before any "--").
bool names_workshop(const std::vector<std::string>& args);
// The command line of `args` that names the workshop: the request in options.workshop, with
// options.keys, options.json and options.batch.
ParsedCommandLine parse_workshop_command_line(const std::vector<std::string>& args);

// The workshop's part of the usage.
const char* workshop_usage_text();

}  // namespace ruota
