/*
 * Draws segments and arcs by having the rasterisers list the pixels within the visible rectangle,
 * then plotting them one by one. LINEA also moves the caller's current point, so segments can be
 * chained; ARCO has no part in that.
 */
#include "drawing/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/arc_raster.h"
#include "drawing/line_raster.h"

namespace ruota {

namespace {

// The graphics viewport as far as it lies on the screen; the screen when there is none.
PixelRect clip_of(const Console& con) {
  const PixelRect screen{0, 0, kScreenWidth_px - 1, kScreenHeight_px - 1};
  const std::optional<PixelRect>& view = con.graphics_viewport();
  if (!view) return screen;
  return {std::max(view->x1, screen.x1), std::max(view->y1, screen.y1),
          std::min(view->x2, screen.x2), std::min(view->y2, screen.y2)};
}

void plot_all(Console& con, const std::vector<Point>& pixels, int colour) {
  for (const Point p : pixels) con.plot_clipped(p.x, p.y, colour);
}

}  // namespace

void LINEA(Console& con, Point& current, Point from, Point to, int colour) {
  plot_all(con, line_pixels(from, to, clip_of(con)), colour);
  // The point moves to the requested end even when clipping removed it.
  current = to;
}

void LINEA(Console& con, Point& current, Point to, int colour) {
  LINEA(con, current, current, to, colour);
}

void ARCO(Console& con, Point centre, int radius, int colour, float start, float stop,
          float aspect) {
  if (radius < 0) return;
  const double ry = radius;
  // Radius 250 with aspect 2.5 gives rx 100; an aspect of 1 or less draws a circle.
  const double rx = aspect > 1 ? std::round(ry / static_cast<double>(aspect)) : ry;
  const double a = start, b = stop;
  // Equal angles give a span of 0, not a full turn; 6 to 1 gives about 1.28.
  const double span = b >= a ? b - a : b - a + 2 * std::numbers::pi;
  const EllipseArc arc{.cx = static_cast<double>(centre.x),
                       .cy = static_cast<double>(centre.y),
                       .rx = rx,
                       .ry = ry,
                       .start = a,
                       .span = span};
  plot_all(con, arc_pixels(arc, clip_of(con)), colour);
}

}  // namespace ruota
