#pragma once
// The 10 nm grid every written vertex lies on, and its decimals: exact, so the SVG, the DXF and
// every machine write the same bytes.
#include <cstdint>
#include <string>

namespace ruota {

inline constexpr double kOutlineGridMm = 1e-5;  // 10 nm: the vertices' decimals

// A vertex in units of kOutlineGridMm, y upwards.
struct GridPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const GridPoint&) const = default;
};

// A length in mm on the grid (rounded to the nearest 10 nm, halves away from zero).
std::int64_t to_grid(double mm);
// The same for a constant, at compile time: a sheet's margins, marks and bars.
constexpr std::int64_t grid_mm(double mm) {
  return static_cast<std::int64_t>(mm * 100000 + (mm < 0 ? -0.5 : 0.5));
}

// mm as a decimal with up to five decimals, trailing zeros dropped ("12.5", "-0.00001", "3").
std::string grid_decimal(std::int64_t units);
void append_grid_decimal(std::string& out, std::int64_t units);

}  // namespace ruota
