// parse_number on any line: no crash, no sanitizer report, and, for the lines whose form is
// certain, the outcome and the value that strtof gives (correctly rounded to float).
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/number_parse.h"
#include "fuzz_check.h"

namespace {

using ruota::ParsedNumber;
using ruota::fuzz::check;
using ruota::fuzz::shown;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Blanks, an optional sign, digits with at most one point (a digit before or after it), an
// optional exponent (E or D, an optional sign, digits), blanks.
bool surely_a_number(std::string_view s) {
  std::size_t i = 0;
  auto skip_digits = [&] {
    const std::size_t from = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    return i - from;
  };
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = skip_digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    digits += skip_digits();
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (skip_digits() == 0) return false;
  }
  while (i < s.size() && s[i] == ' ') ++i;
  return i == s.size();
}

// A character that no number has, or a second point before the exponent.
bool surely_not_a_number(std::string_view line) {
  if (line.find_first_not_of(" +-.0123456789EeDd") != std::string_view::npos) return true;
  const std::string_view mantissa = line.substr(0, line.find_first_of("EeDd"));
  const std::size_t point = mantissa.find('.');
  return point != std::string_view::npos && mantissa.find('.', point + 1) != std::string_view::npos;
}

bool same_float(float a, float b) {
  std::uint32_t x, y;
  std::memcpy(&x, &a, 4);
  std::memcpy(&y, &b, 4);
  return x == y;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const ParsedNumber parsed = ruota::parse_number(line);
  if (parsed.outcome == ParsedNumber::Outcome::number)
    check(std::isfinite(parsed.value), "a number that is not finite for " + shown(line));
  if (line.find_first_not_of(' ') == std::string::npos) {
    check(parsed.outcome == ParsedNumber::Outcome::number && parsed.value == 0.0f,
          "a blank line is not 0: " + shown(line));
  } else if (surely_a_number(line)) {
    std::string c_form = line;
    for (char& c : c_form)
      if (c == 'D' || c == 'd') c = 'e';
    errno = 0;
    const float expected = std::strtof(c_form.c_str(), nullptr);
    if (std::isinf(expected)) {
      check(parsed.outcome == ParsedNumber::Outcome::overflow, "no overflow for " + shown(line));
    } else {
      check(parsed.outcome == ParsedNumber::Outcome::number, "refused " + shown(line));
      check(same_float(parsed.value, expected), "wrong value for " + shown(line));
    }
  } else if (surely_not_a_number(line)) {
    check(parsed.outcome == ParsedNumber::Outcome::not_a_number, "accepted " + shown(line));
  }
  return 0;
}
