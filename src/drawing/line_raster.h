#pragma once
// Which pixels make up a straight segment.
#include <vector>

#include "platform/geometry.h"

namespace ruota {

// The pixels of the segment from `from` to `to` that lie in `clip`, in order from `from`: one
// pixel per step along the longer axis, the other coordinate rounded from the exact line, so
// both ends are included and the path is 8-connected without doubled corners.
std::vector<Point> line_pixels(Point from, Point to, const PixelRect& clip);

}  // namespace ruota
