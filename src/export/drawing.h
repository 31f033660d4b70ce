#pragma once
// What a writer spells: closed outlines and circles placed in one plane, on the 10 nm grid, y
// upwards. The shapes are made once (workshop/outline_drawing.h); each writer only turns a
// drawing into bytes, so a pair, a bore or a sheet needs no writer of its own.
#include <span>
#include <string>
#include <vector>

#include "export/grid.h"

namespace ruota {

// A round hole, such as a bore; its centre as its outline's points are, before the move.
struct DrawnCircle {
  GridPoint centre{};
  std::int64_t radius = 0;
};

// A closed polygon (the last vertex joins the first) with the holes cut in it, moved by `at`;
// a pair's wheels are named, each the DXF's layer and the SVG's path id.
struct DrawnOutline {
  std::span<const GridPoint> points;
  GridPoint at{};
  std::vector<DrawnCircle> holes;
  const char* layer = nullptr;  // nullptr: DXF layer 0, the SVG's "contorno"
};

struct Drawing {
  std::string title;        // names what is drawn
  std::string description;  // its figures in a line
  GridPoint low, high;      // the corners of the sheet that shows it all
  std::vector<DrawnOutline> outlines;
};

}  // namespace ruota
