#include "script/shortest_decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace ruota {

namespace {

// A decimal of `digits` (no leading zeros) times ten to the power `exponent`, where `exponent`
// is that of the first digit.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Printf's correctly rounded decimal of `value` with `significant` digits.
template <typename T>
Decimal nearest_decimal(T value, int significant) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, static_cast<double>(value));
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
  if (step > 0) {
    std::size_t i = s.size();
    while (i > 0 && s[i - 1] == '9') s[--i] = '0';
    if (i == 0) {
      s.insert(s.begin(), '1');
      s.pop_back();
      ++d.exponent;
    } else {
      ++s[i - 1];
    }
  } else {
    std::size_t i = s.size();
    while (i > 0 && s[i - 1] == '0') s[--i] = '9';
    --s[i - 1];              // the first digit is not 0, so i > 0
    if (s.front() == '0') {  // 10...0 went down to 9...9, a power of ten lower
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

// Without exponent. A whole number is written with all its digits, as long as with trailing
// zeros and nearer: exactly the value.
template <typename T>
std::string plain_form(T value, const Decimal& d) {
  std::string out = std::signbit(value) ? "-" : "";
  const int length = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return out + "0." + std::string(-d.exponent - 1, '0') + d.digits;
  if (d.exponent + 1 >= length) {
    char whole[400];  // the largest double has 309 digits
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
    return out + whole;
  }
  return out + d.digits.substr(0, d.exponent + 1) + '.' + d.digits.substr(d.exponent + 1);
}

float read_back(const std::string& text, float) {
  return std::strtof(text.c_str(), nullptr);
}
double read_back(const std::string& text, double) {
  return std::strtod(text.c_str(), nullptr);
}

template <typename T>
bool reads_back(bool negative, const Decimal& d, T value) {
  return read_back(exponent_form(negative, d), value) == value;
}

void trim_zeros(Decimal& d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
}

// `most` digits always read back: 9 for a float, 17 for a double.
template <typename T>
std::string shortest_portable(T value, int most) {
  const bool negative = std::signbit(value);
  if (value == 0) return negative ? "-0" : "0";
  // The nearest decimal of n digits is the best of that length; when it misses, only its
  // neighbour on the other side of the value can still read back.
  Decimal found;
  for (int significant = 1; significant <= most; ++significant) {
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
  trim_zeros(found);
  std::string exponent = exponent_form(negative, found), plain = plain_form(value, found);
  return plain.size() <= exponent.size() ? plain : exponent;
}

template <typename T>
std::string shortest(T value, int most) {
#if __cpp_lib_to_chars >= 201611L
  (void)most;
  char text[400];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end);
#else
  return shortest_portable(value, most);
#endif
}

}  // namespace

std::string shortest_float_portable(float value) {
  return shortest_portable(value, 9);
}
std::string shortest_double_portable(double value) {
  return shortest_portable(value, 17);
}
std::string shortest_float(float value) {
  return shortest(value, 9);
}
std::string shortest_double(double value) {
  return shortest(value, 17);
}

}  // namespace ruota
