#pragma once
// The numbers CHIEDI_NUMERO accepts: blanks (spaces) around an optional sign, digits with at most
// one ".", and an optional exponent ("E" or "D", either case, optional sign, digits). An empty or
// blank line is 0. The value is rounded correctly to single precision.
#include <string_view>

namespace ruota {

struct ParsedNumber {
  enum class Outcome { number, not_a_number, overflow };
  Outcome outcome = Outcome::not_a_number;
  // For Outcome::number; a value too small for float rounds to 0 or a subnormal.
  float value = 0.0f;
};

ParsedNumber parse_number(std::string_view line);

}  // namespace ruota
