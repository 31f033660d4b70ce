#include "console/number_parse.h"

#include <cstdlib>
#include <string>

namespace ruota {

// Placeholder until the parser lands.
ParsedNumber parse_number(std::string_view line) {
  std::string s(line);
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  return {ParsedNumber::Outcome::number, v};
}

}  // namespace ruota
