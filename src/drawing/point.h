#pragma once

namespace ruota {

// A pixel in absolute screen coordinates, y growing downward.
struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

}  // namespace ruota
