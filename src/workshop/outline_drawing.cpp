#include "export/dxf_writer.h"
#include "export/svg_writer.h"
#include "workshop/outline_files.h"
#include "workshop/tooth_name.h"

namespace ruota::workshop {

std::string outline_title(const Outline& outline) {
  return "Ruota di " + std::to_string(outline.wheel.teeth) + " denti, modulo " +
         grid_decimal(to_grid(outline.wheel.module)) + " mm";
}

Drawing drawing_of(const Outline& outline) {
  Drawing d;
  d.title = outline_title(outline);
  d.description = tooth_name(outline.tooth) + ", DE " +
                  grid_decimal(to_grid(outline.tip_diameter_mm)) + " mm, DI " +
                  grid_decimal(to_grid(outline.root_diameter_mm)) + " mm, gioco " +
                  grid_decimal(to_grid(outline.tooth.backlash)) + " mm, foro " +
                  grid_decimal(to_grid(outline.request.bore_mm)) + " mm";
  const std::int64_t half = to_grid(outline.tip_diameter_mm / 2 + 0.5);
  d.low = {-half, -half};
  d.high = {half, half};
  d.outlines.push_back({outline.points, {}, {}});
  if (outline.request.bore_mm > 0)
    d.outlines.back().holes.push_back({{}, to_grid(outline.bore_radius_mm())});
  return d;
}

std::string svg_outline(const Outline& outline) {
  return svg_of(drawing_of(outline));
}

std::string dxf_outline(const Outline& outline) {
  return dxf_of(drawing_of(outline));
}

}  // namespace ruota::workshop
