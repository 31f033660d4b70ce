#pragma once
// Pixels and pixel rectangles in absolute screen coordinates, y growing downward: what the
// console's viewport and the pure rasterisers share.

namespace ruota {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// A pixel rectangle, both corners inclusive.
struct PixelRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace ruota
