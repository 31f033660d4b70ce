#pragma once
// Which pixels make up an arc of an ellipse with axes along the screen's axes.
#include <vector>

#include "platform/geometry.h"

namespace ruota {

struct EllipseArc {
  double cx = 0, cy = 0;  // centre, screen pixels
  double rx = 0, ry = 0;  // semi-axes, pixels, not negative
  double start = 0;       // radians, counterclockwise on the screen from 3 o'clock
  double span = 0;        // radians the arc runs on from `start`, 0 to 2 pi
  // The arc's point at angle t.
  double x(double t) const;
  double y(double t) const;
};

// The pixels of the arc that lie in `clip`, in order along the arc. Where the curve runs
// closer to horizontal there is one pixel per column, elsewhere one per row, each the pixel
// nearest to the curve there; the two ends are the pixels nearest to the exact end points.
// The path is 8-connected and turns no doubled corners. Only the stretches of the arc that
// pass through `clip` are computed, so an arc of a huge circle costs what its visible part
// costs.
std::vector<Point> arc_pixels(const EllipseArc& arc, const PixelRect& clip);

}  // namespace ruota
