#include "console/format.h"

namespace ruota {

// Placeholder until the formatter lands.
std::string format_number(float, int integer_positions, int decimals) {
  return std::string(integer_positions + (decimals ? decimals + 1 : 0), '?');
}

std::string format_line(std::string_view template_text, const std::vector<FormatItem>&) {
  return std::string(template_text);
}

}  // namespace ruota
