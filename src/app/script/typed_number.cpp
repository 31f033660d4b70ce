/*
 * Checks typed text character by character before trusting a conversion, and reports a refusal as
 * an empty optional.
 */
#include "script/typed_number.h"

#include <cmath>
#include <cstdlib>

namespace ruota {

std::optional<int> parse_whole(const std::string& text) {
  // Six digits keep n at 999999 or less, so the sum needs no overflow test; "000020" gives 20.
  if (text.empty() || text.size() > 6) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::optional<double> parse_decimal(const std::string& text) {
  // Only what a person types for a length: strtod alone would take blanks, hex, inf and nan.
  bool digit = false, point = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // Refuses ".", "-" and "e5", while "5." and ".5" pass.
  if (!digit) return std::nullopt;
  if (i < text.size()) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i)
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  const double value = std::strtod(text.c_str(), nullptr);
  // "1e999" has the right form but strtod returns infinity for it.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace ruota
