#include "export/svg_writer.h"

namespace ruota {

namespace {

constexpr char kStroke[] = R"( stroke="#000" stroke-width="0.025")";  // a laser's hairline

// x and y upwards; SVG's y grows downwards.
void append_point(std::string& out, std::int64_t x, std::int64_t y) {
  append_grid_decimal(out, x);
  out += ' ';
  append_grid_decimal(out, -y);
}

std::string outline_path(const DrawnOutline& outline) {
  std::string d;
  d.reserve(outline.points.size() * 20);
  for (std::size_t i = 0; i < outline.points.size(); ++i) {
    d += i == 0 ? "M" : i == 1 ? "\nL" : "\n";
    append_point(d, outline.points[i].x + outline.at.x, outline.points[i].y + outline.at.y);
  }
  return d + "\nZ";
}

// Two half circles: a subpath with no line in it.
std::string circle_path(const DrawnCircle& c, GridPoint at) {
  const std::string rr = grid_decimal(c.radius);
  const std::string arc = "A" + rr + " " + rr + " 0 1 0 ";
  const std::string y = " " + grid_decimal(-(c.centre.y + at.y));
  const std::string right = grid_decimal(c.centre.x + at.x + c.radius);
  const std::string left = grid_decimal(c.centre.x + at.x - c.radius);
  return "\nM" + right + y + " " + arc + left + y + " " + arc + right + y + "Z";
}

// "contorno", "contorno-2" ...; a named outline by its name.
std::string id(const DrawnOutline& outline, std::size_t i) {
  if (outline.layer) return outline.layer;
  return i == 0 ? "contorno" : "contorno-" + std::to_string(i + 1);
}

}  // namespace

std::string svg_of(const Drawing& drawing) {
  const std::string width = grid_decimal(drawing.high.x - drawing.low.x);
  const std::string height = grid_decimal(drawing.high.y - drawing.low.y);
  std::string out = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)"
                    "\n"
                    R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")" +
                    width + R"(mm" height=")" + height + R"(mm" viewBox=")" +
                    grid_decimal(drawing.low.x) + " " + grid_decimal(-drawing.high.y) + " " +
                    width + " " + height + "\">\n";
  out += "<title>" + drawing.title + "</title>\n";
  out += "<desc>" + drawing.description + "</desc>\n";
  for (std::size_t i = 0; i < drawing.outlines.size(); ++i) {
    const DrawnOutline& outline = drawing.outlines[i];
    out += R"(<path id=")" + id(outline, i) + R"(" fill="#d0d0d0" fill-rule="evenodd")";
    out += kStroke;
    out += " d=\"" + outline_path(outline);
    for (const DrawnCircle& hole : outline.holes) out += circle_path(hole, outline.at);
    out += "\"/>\n";
  }
  return out + "</svg>\n";
}

}  // namespace ruota
