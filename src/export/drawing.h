#pragma once
// What a writer spells: closed outlines and circles placed in one plane, on the 10 nm grid, y
// upwards. The shapes are made once (workshop/outline_drawing.h); each writer only turns a
// drawing into bytes, so a pair, a bore or a sheet needs no writer of its own.
#include <span>
#include <string>
#include <vector>

#include "export/grid.h"

namespace ruota {

// A closed polygon (the last vertex joins the first), moved by `at`.
struct DrawnOutline {
  std::span<const GridPoint> points;
  GridPoint at{};
};

// A hole, such as a bore.
struct DrawnCircle {
  GridPoint centre{};
  std::int64_t radius = 0;
};

struct Drawing {
  std::string title;        // names what is drawn
  std::string description;  // its figures in a line
  GridPoint low, high;      // the corners of the sheet that shows it all
  std::vector<DrawnOutline> outlines;
  std::vector<DrawnCircle> holes;
};

}  // namespace ruota
