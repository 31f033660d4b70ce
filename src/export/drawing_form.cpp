#include "export/drawing_form.h"

#include <cmath>

#include "maths/trig.h"

namespace ruota {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kArcs = 8;

GridPoint on_grid(double x, double y) {
  return {std::llround(x), std::llround(y)};
}

}  // namespace

void append_circle(PdfContent& content, GridPoint centre, std::int64_t radius) {
  // Each arc of 45°: its handles 4/3 tan(45°/4) of the radius long.
  const double r = static_cast<double>(radius);
  const double handle = 4.0 / 3.0 * trig::sin(kPi / 16) / trig::cos(kPi / 16) * r;
  const double cx = static_cast<double>(centre.x), cy = static_cast<double>(centre.y);
  content.move_to({centre.x + radius, centre.y});
  for (int i = 0; i < kArcs; ++i) {
    const double a0 = 2 * kPi * i / kArcs, a1 = 2 * kPi * (i + 1) / kArcs;
    const double c0 = trig::cos(a0), s0 = trig::sin(a0), c1 = trig::cos(a1), s1 = trig::sin(a1);
    content.curve_to(on_grid(cx + r * c0 - handle * s0, cy + r * s0 + handle * c0),
                     on_grid(cx + r * c1 + handle * s1, cy + r * s1 - handle * c1),
                     i + 1 == kArcs ? GridPoint{centre.x + radius, centre.y}
                                    : on_grid(cx + r * c1, cy + r * s1));
  }
  content.close();
}

std::string drawing_form_content(const Drawing& drawing) {
  PdfContent c;
  c.save();
  c.gray_fill("0.85");
  c.gray_stroke("0");
  c.line_width_points("0.25");
  std::size_t points = 0;
  for (const DrawnOutline& outline : drawing.outlines) points += outline.points.size();
  c.reserve(points * 24);
  bool drawn = false;
  for (const DrawnOutline& outline : drawing.outlines) {
    if (outline.points.empty()) continue;
    drawn = true;
    c.move_to({outline.points[0].x + outline.at.x, outline.points[0].y + outline.at.y});
    for (std::size_t i = 1; i < outline.points.size(); ++i)
      c.line_to({outline.points[i].x + outline.at.x, outline.points[i].y + outline.at.y});
    c.close();
  }
  for (const DrawnOutline& outline : drawing.outlines) {
    for (const DrawnCircle& hole : outline.holes) {
      append_circle(c, {hole.centre.x + outline.at.x, hole.centre.y + outline.at.y}, hole.radius);
      drawn = true;
    }
  }
  if (drawn) c.fill_even_odd_and_stroke();
  for (const DrawnOutline& outline : drawing.outlines) {
    c.move_to({outline.at.x - kCentreMarkArm, outline.at.y});
    c.line_to({outline.at.x + kCentreMarkArm, outline.at.y});
    c.move_to({outline.at.x, outline.at.y - kCentreMarkArm});
    c.line_to({outline.at.x, outline.at.y + kCentreMarkArm});
  }
  if (!drawing.outlines.empty()) c.stroke();
  c.restore();
  return c.take();
}

}  // namespace ruota
