#include "console/number_parse.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace ruota {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_sign(char c) {
  return c == '+' || c == '-';
}

std::size_t skip_digits(std::string_view s, std::size_t i) {
  while (i < s.size() && is_digit(s[i])) ++i;
  return i;
}

// The number's own characters, blanks stripped; empty when the line is only blanks.
std::string_view trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') + 1 - first);
}

// Checks the form: sign, digits with at most one point (one digit at least), then optionally
// "E" or "D" (either case), sign and at least one digit. Returns where the exponent letter
// stands (npos: no exponent), or nullopt when the text is not a number.
std::optional<std::size_t> exponent_letter(std::string_view s) {
  std::size_t i = s.empty() || !is_sign(s[0]) ? 0 : 1;
  const std::size_t integer_end = skip_digits(s, i);
  std::size_t mantissa_end = integer_end;
  if (mantissa_end < s.size() && s[mantissa_end] == '.')
    mantissa_end = skip_digits(s, mantissa_end + 1);
  const bool has_digit = integer_end > i || mantissa_end > integer_end + 1;
  if (!has_digit) return std::nullopt;
  if (mantissa_end == s.size()) return std::string_view::npos;

  const char letter = s[mantissa_end];
  if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return std::nullopt;
  i = mantissa_end + 1;
  if (i < s.size() && is_sign(s[i])) ++i;
  const std::size_t exponent_end = skip_digits(s, i);
  if (exponent_end == i || exponent_end != s.size()) return std::nullopt;
  return mantissa_end;
}

}  // namespace

ParsedNumber parse_number(std::string_view line) {
  const std::string_view number = trimmed(line);
  if (number.empty()) return {ParsedNumber::Outcome::number, 0.0f};
  const std::optional<std::size_t> letter = exponent_letter(number);
  if (!letter) return {};

  // strtof rounds correctly (the program keeps the C locale: "." is the point); it only needs
  // the exponent letter it knows.
  std::string text(number);
  if (*letter != std::string_view::npos) text[*letter] = 'E';
  const float value = std::strtof(text.c_str(), nullptr);
  if (std::isinf(value)) return {ParsedNumber::Outcome::overflow, 0.0f};
  return {ParsedNumber::Outcome::number, value};
}

}  // namespace ruota
