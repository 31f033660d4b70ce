#include "workshop/pair_outline.h"

#include <algorithm>
#include <cmath>

#include "export/dxf_writer.h"
#include "export/svg_writer.h"
#include "maths/trig.h"
#include "workshop/outline_files.h"
#include "workshop/pair.h"
#include "workshop/tooth_name.h"

namespace ruota::workshop {

namespace {

// `points` turned by `angle` about the origin, back on the grid.
std::vector<GridPoint> turned(const std::vector<GridPoint>& points, double angle) {
  const double c = trig::cos(angle), s = trig::sin(angle);
  std::vector<GridPoint> out;
  out.reserve(points.size());
  for (const GridPoint& p : points) {
    const double x = static_cast<double>(p.x) * kOutlineGridMm;
    const double y = static_cast<double>(p.y) * kOutlineGridMm;
    out.push_back({to_grid(c * x - s * y), to_grid(s * x + c * y)});
  }
  return out;
}

std::string figures(const Outline& o) {
  return tooth_name(o.tooth) + ", DE " + grid_decimal(to_grid(o.tip_diameter_mm)) + " mm, DI " +
         grid_decimal(to_grid(o.root_diameter_mm)) + " mm, gioco " +
         grid_decimal(to_grid(o.tooth.backlash)) + " mm";
}

}  // namespace

OrReason<PairOutline> pair_outline(const Mate& mate, const OutlineRequest& request,
                                   double backlash) {
  if (mate.internal)
    return refused(Refusal::no_outline, "a ring has no outline yet: only external pairs are drawn");
  if (!(std::isfinite(backlash) && backlash >= 0))
    return refused(Refusal::out_of_range, "the backlash is not a finite number of mm from 0");
  const PairTeeth teeth{mate.own.teeth, mate.wheel.teeth, mate.own.module,
                        mate.own_tooth.pressure_angle, false};
  const double each = backlash / 2 * reference_centre_distance(teeth) / mate.centre_distance;
  ToothForm own_tooth = mate.own_tooth, mate_tooth = mate.tooth;
  own_tooth.backlash = each;
  mate_tooth.backlash = each;
  OutlineRequest own_request = request;
  own_request.tip_diameter_mm = mate.own.outside_diameter;
  OrReason<Outline> own = wheel_outline(mate.own, own_tooth, own_request);
  if (!own) return own.reason();
  const OutlineRequest mate_request{0, request.tolerance_mm, mate.wheel.outside_diameter};
  OrReason<Outline> other = wheel_outline(mate.wheel, mate_tooth, mate_request);
  if (!other) return refused(other.reason().code, "the mate: " + other.reason().text);
  PairOutline pair;
  pair.wheel = std::move(*own);
  pair.mate = std::move(*other);
  pair.centre_distance = mate.centre_distance;
  pair.mate_turn = kPi - kPi / mate.wheel.teeth;
  pair.mate_points = turned(pair.mate.points, pair.mate_turn);
  pair.mate_centre = {to_grid(mate.centre_distance), 0};
  return pair;
}

std::string pair_title(const PairOutline& pair) {
  return "Coppia: ruota di " + std::to_string(pair.wheel.wheel.teeth) + " denti e compagna di " +
         std::to_string(pair.mate.wheel.teeth) + ", modulo " +
         grid_decimal(to_grid(pair.wheel.wheel.module)) + " mm, interasse " +
         grid_decimal(to_grid(pair.centre_distance)) + " mm";
}

Drawing pair_drawing(const PairOutline& pair) {
  Drawing d;
  d.title = pair_title(pair);
  d.description = "ruota: " + figures(pair.wheel) + ", foro " +
                  grid_decimal(to_grid(pair.wheel.request.bore_mm)) +
                  " mm; compagna: " + figures(pair.mate);
  const double r1 = pair.wheel.tip_diameter_mm / 2, r2 = pair.mate.tip_diameter_mm / 2;
  const std::int64_t half = to_grid(std::max(r1, r2) + 0.5);
  d.low = {-to_grid(r1 + 0.5), -half};
  d.high = {pair.mate_centre.x + to_grid(r2 + 0.5), half};
  d.outlines.push_back({pair.wheel.points, {}, {}, "wheel"});
  if (pair.wheel.request.bore_mm > 0)
    d.outlines.back().holes.push_back({{}, to_grid(pair.wheel.bore_radius_mm())});
  d.outlines.push_back({pair.mate_points, pair.mate_centre, {}, "mate"});
  return d;
}

std::string svg_pair(const PairOutline& pair) {
  return svg_of(pair_drawing(pair));
}

std::string dxf_pair(const PairOutline& pair) {
  return dxf_of(pair_drawing(pair));
}

}  // namespace ruota::workshop
