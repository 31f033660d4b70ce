#pragma once
// The drawing primitives of the tooth drawing: straight segments and arcs of circles and
// ellipses, in absolute screen pixels, clipped to the console's graphics viewport (to the
// screen when there is none).
#include "console/console.h"
#include "platform/geometry.h"

namespace ruota {

// LINEA from `from` to `to`, both included; `current` (the caller's current point) becomes `to`.
void LINEA(Console& con, Point& current, Point from, Point to, int colour);
// LINEA from the current point to `to`.
void LINEA(Console& con, Point& current, Point to, int colour);

// ARCO: the arc of the ellipse with semi-axes rx = ry = radius, or, for `aspect` > 1,
// ry = radius and rx = radius / aspect rounded to whole pixels. The point at angle t (radians,
// counterclockwise on the screen) is (cx + rx cos t, cy - ry sin t). The arc runs from `start`
// to `stop`, through 0 when `stop` is below `start`; both ends are the pixels nearest to the
// exact end points. The path is 8-connected and turns no doubled corners.
void ARCO(Console& con, Point centre, int radius, int colour, float start, float stop,
          float aspect = 1.0f);

}  // namespace ruota
