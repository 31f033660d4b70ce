#include "script/shortest_double.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace ruota {

namespace {

// The digits (no leading zeros) and the power of ten of the first one.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal nearest_decimal(double value, int significant) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, value);
  Decimal d;
  const char* c = text;
  if (*c == '-') ++c;
  for (; *c != 'e'; ++c)
    if (*c != '.') d.digits += *c;
  d.exponent = std::atoi(c + 1);
  return d;
}

// The next decimal of as many digits above (`step` 1) or below (-1).
Decimal neighbour(Decimal d, int step) {
  std::string& s = d.digits;
  std::size_t i = s.size();
  if (step > 0) {
    while (i > 0 && s[i - 1] == '9') s[--i] = '0';
    if (i == 0) {
      s.insert(s.begin(), '1');
      s.pop_back();
      ++d.exponent;
    } else {
      ++s[i - 1];
    }
  } else {
    while (i > 0 && s[i - 1] == '0') s[--i] = '9';
    --s[i - 1];
    if (s.front() == '0') {
      s.assign(s.size(), '9');
      --d.exponent;
    }
  }
  return d;
}

std::string exponent_form(bool negative, const Decimal& d) {
  std::string out = negative ? "-" : "";
  out += d.digits.front();
  if (d.digits.size() > 1) out += '.' + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                d.exponent < 0 ? -d.exponent : d.exponent);
  return out + exponent;
}

// Without exponent; a whole number with all its digits, which is exactly the value.
std::string plain_form(double value, const Decimal& d) {
  std::string out = std::signbit(value) ? "-" : "";
  const int length = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return out + "0." + std::string(-d.exponent - 1, '0') + d.digits;
  if (d.exponent + 1 >= length) {
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
    return out + whole;
  }
  return out + d.digits.substr(0, d.exponent + 1) + '.' + d.digits.substr(d.exponent + 1);
}

bool reads_back(bool negative, const Decimal& d, double value) {
  return std::strtod(exponent_form(negative, d).c_str(), nullptr) == value;
}

}  // namespace

std::string shortest_double_portable(double value) {
  const bool negative = std::signbit(value);
  if (value == 0) return negative ? "-0" : "0";
  // The nearest decimal of n digits is the best of that length; when it misses, only a
  // neighbour can still read back, where the gap below a power of two is half the gap above.
  Decimal found;
  for (int significant = 1; significant <= 17; ++significant) {
    const Decimal nearest = nearest_decimal(value, significant);
    if (reads_back(negative, nearest, value)) {
      found = nearest;
      break;
    }
    const Decimal up = neighbour(nearest, 1), down = neighbour(nearest, -1);
    if (reads_back(negative, up, value)) {
      found = up;
      break;
    }
    if (reads_back(negative, down, value)) {
      found = down;
      break;
    }
  }
  while (found.digits.size() > 1 && found.digits.back() == '0') found.digits.pop_back();
  const std::string exponent = exponent_form(negative, found), plain = plain_form(value, found);
  return plain.size() <= exponent.size() ? plain : exponent;
}

std::string shortest_double(double value) {
#if __cpp_lib_to_chars >= 201611L
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end);
#else
  return shortest_double_portable(value);
#endif
}

}  // namespace ruota
