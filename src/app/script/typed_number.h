#pragma once
// Numbers typed on ruota-script's command line and in the page's panels: only what a person
// types for a count or a length, the same everywhere (strtod alone would take blanks, hex, inf
// and nan).
#include <optional>
#include <string>

namespace ruota {

// A whole number of at most six digits, or a decimal number (digits, one point, an exponent)
// that is finite; nothing else, not even blanks.
std::optional<int> parse_whole(const std::string& text);
std::optional<double> parse_decimal(const std::string& text);

}  // namespace ruota
