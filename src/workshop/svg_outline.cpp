/*
 * Writes a wheel outline as SVG text, its coordinates printed from grid integers rather than from
 * doubles. svg_outline sizes a square drawing around the origin, writes the title and the
 * measures, then the contour, and last the bore when there is one.
 */
#include "workshop/outline_files.h"

namespace ruota {

namespace {

constexpr char kStroke[] = R"( stroke="#000" stroke-width="0.025")";  // a laser's hairline

// x and y upwards; SVG's y grows downwards.
void append_point(std::string& out, const GridPoint& p) {
  // Negating the integer is exact, and a y of 0 prints as "0", not "-0".
  append_grid_decimal(out, p.x);
  out += ' ';
  append_grid_decimal(out, -p.y);
}

std::string outline_path(const Outline& outline) {
  std::string d;
  d.reserve(outline.points.size() * 20);
  for (std::size_t i = 0; i < outline.points.size(); ++i) {
    // By SVG's path grammar the pairs after the first L are further line ends, so the letter is
    // written once.
    d += i == 0 ? "M" : i == 1 ? "\nL" : "\n";
    append_point(d, outline.points[i]);
  }
  return d + "\nZ";
}

// Two half circles: one path with no line in it.
std::string bore_path(std::int64_t r) {
  // SVG leaves out an arc whose ends coincide, so the circle runs from (r, 0) to (-r, 0) and back.
  // r is in grid units.
  const std::string rr = grid_decimal(r);
  const std::string arc = "A" + rr + " " + rr + " 0 1 0 ";
  return "M" + rr + " 0 " + arc + grid_decimal(-r) + " 0 " + arc + rr + " 0Z";
}

}  // namespace

std::string outline_title(const Outline& outline) {
  // Rounding to the grid's five decimals drops the widened float's tail: a stored 1.1f prints as
  // 1.1.
  return "Ruota di " + std::to_string(outline.wheel.teeth) + " denti, modulo " +
         grid_decimal(to_grid(outline.wheel.module)) + " mm";
}

std::string svg_outline(const Outline& outline) {
  // Half a millimetre of margin, so the stroke at the tips is not cut.
  const std::int64_t half = to_grid(outline.wheel.outside_diameter / 2 + 0.5);
  // Doubling the rounded half keeps the viewBox centred on the origin: DE 65.1 gives half 33.05
  // and side 66.1.
  const std::string side = grid_decimal(2 * half);
  std::string out = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)"
                    "\n"
                    R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")" +
                    side + R"(mm" height=")" + side + R"(mm" viewBox=")" + grid_decimal(-half) +
                    " " + grid_decimal(-half) + " " + side + " " + side + "\">\n";
  out += "<title>" + outline_title(outline) + "</title>\n";
  out += "<desc>DE " + grid_decimal(to_grid(outline.wheel.outside_diameter)) + " mm, DI " +
         grid_decimal(to_grid(outline.wheel.root_diameter)) + " mm, gioco " +
         grid_decimal(to_grid(outline.request.backlash_mm)) + " mm, foro " +
         grid_decimal(to_grid(outline.request.bore_mm)) + " mm</desc>\n";
  out += R"(<path id="contorno" fill="#d0d0d0" fill-rule="evenodd")";
  out += kStroke;
  out += " d=\"" + outline_path(outline) + "\"/>\n";
  // Must follow the contour: the bore is a white disc painted over the grey fill, not a hole in
  // that path.
  if (outline.request.bore_mm > 0) {
    out += R"(<path id="foro" fill="#fff" fill-rule="evenodd")";
    out += kStroke;
    out += " d=\"" + bore_path(to_grid(outline.bore_radius_mm())) + "\"/>\n";
  }
  return out + "</svg>\n";
}

}  // namespace ruota
