#include "export/grid.h"

#include <cmath>

namespace ruota {

namespace {

constexpr double kGridPerMm = 100000;  // 1 / kOutlineGridMm, exactly

}  // namespace

std::int64_t to_grid(double mm) {
  return std::llround(mm * kGridPerMm);
}

void append_grid_decimal(std::string& out, std::int64_t units) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* at = end;
  const std::uint64_t u =
      units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  // The five decimals, trailing zeros dropped, then the whole millimetres (32-bit divisions
  // where they fit: most of a file's time is here).
  std::uint32_t decimals = static_cast<std::uint32_t>(u % 100000);
  if (decimals != 0) {
    int places = 5;
    while (decimals % 10 == 0) {
      decimals /= 10;
      --places;
    }
    for (; places > 0; --places, decimals /= 10) *--at = static_cast<char>('0' + decimals % 10);
    *--at = '.';
  }
  std::uint64_t whole = u / 100000;
  do {
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (units < 0) *--at = '-';
  out.append(at, end);
}

std::string grid_decimal(std::int64_t units) {
  std::string out;
  append_grid_decimal(out, units);
  return out;
}

}  // namespace ruota
