#include "workshop/outline.h"

#include <algorithm>
#include <cmath>

#include "maths/trig.h"
#include "workshop/chord_steps.h"
#include "workshop/circular_root.h"
#include "workshop/involute.h"
#include "workshop/ranges.h"
#include "workshop/tooth_flank.h"

namespace ruota::workshop {

namespace {

constexpr double kMinBoreMm = 0.01;
constexpr double kGridPerMm = 100000;  // 1 / kOutlineGridMm, exactly
// The chords take this share of the tolerance; the grid's rounding (at most 7 nm) the rest.
constexpr double kChordShare = 0.9;

// The tip land and the flank's chords of the half tooth, counted before any point is made.
struct FlankChords {
  int tip = 0, upper_flank = 0, lower_flank = 0;
  double tip_half_angle = 0, tip_roll = 0, pitch_roll = 0, low_roll = 0;
  // The tip land's first point, and the point where the flank meets the root.
  int points() const { return tip + upper_flank + lower_flank + 2; }
};

FlankChords flank_chords(const Tooth& tooth, double flank_end_r, double e) {
  FlankChords p;
  p.tip_roll = roll_at(tooth, tooth.tip_r);
  p.tip_half_angle = angle_of(involute_point(tooth, p.tip_roll).at);
  p.pitch_roll = roll_at(tooth, tooth.pitch_r);
  p.low_roll = roll_at(tooth, flank_end_r);
  p.tip = steps(p.tip_half_angle, arc_step(tooth.tip_r, e));
  // The involute's radius of curvature is rb t: a chord of dt there strays rb t dt^2 / 8. A
  // vertex on the pitch circle keeps the tooth's thickness there exact.
  const double roll_step = std::sqrt(8 * e / (tooth.base_r * p.tip_roll));
  p.upper_flank = steps(p.tip_roll - p.pitch_roll, roll_step);
  p.lower_flank = steps(p.pitch_roll - p.low_roll, roll_step);
  return p;
}

// From the tip's middle to the middle of the space after the tooth: the tip land, the involute,
// the radial line below the base circle, then the root.
std::vector<Vec> half_tooth(const Tooth& tooth, const Fillet& fillet, const FlankChords& p,
                            const RootChords& root) {
  std::vector<Vec> out;
  out.reserve(static_cast<std::size_t>(p.points() + root.points()));
  for (int i = 0; i <= p.tip; ++i) out.push_back(polar(tooth.tip_r, p.tip_half_angle * i / p.tip));
  for (int i = 1; i <= p.upper_flank; ++i)
    out.push_back(
        involute_point(tooth, p.tip_roll - (p.tip_roll - p.pitch_roll) * i / p.upper_flank).at);
  for (int i = 1; i <= p.lower_flank; ++i)
    out.push_back(
        involute_point(tooth, p.pitch_roll - (p.pitch_roll - p.low_roll) * i / p.lower_flank).at);
  if (fillet.touch_r < tooth.base_r) out.push_back(fillet.touch.at);
  append_root(out, tooth, fillet, root);
  return out;
}

GridPoint on_grid(Vec v) {
  return {to_grid(v.x), to_grid(v.y)};
}

// Every tooth: the mirrored half backwards without the space's middle (the tooth before wrote
// it), then the half from the tip's middle on.
std::vector<GridPoint> whole_wheel_points(const std::vector<Vec>& half, int teeth) {
  std::vector<GridPoint> out;
  out.reserve(2 * half.size() * static_cast<std::size_t>(teeth));
  for (int k = 0; k < teeth; ++k) {
    const double turn = 2 * kPi * k / teeth;
    const double c = trig::cos(turn);
    const double s = trig::sin(turn);
    const auto add = [&](Vec v) {
      const GridPoint g = on_grid({c * v.x - s * v.y, s * v.x + c * v.y});
      if (out.empty() || !(out.back() == g)) out.push_back(g);
    };
    for (std::size_t i = half.size() - 1; i-- > 1;) add({half[i].x, -half[i].y});
    for (const Vec& v : half) add(v);
  }
  while (out.size() > 1 && out.back() == out.front()) out.pop_back();
  return out;
}

// The nearest the polygon comes to the centre, in mm: on an edge, where a chord of the root
// circle sags inside its vertices.
double innermost_mm(const std::vector<GridPoint>& points) {
  double nearest = INFINITY;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const GridPoint& p = points[i];
    const GridPoint& q = points[(i + 1) % points.size()];
    const Vec a{static_cast<double>(p.x), static_cast<double>(p.y)};
    const Vec edge{static_cast<double>(q.x - p.x), static_cast<double>(q.y - p.y)};
    const double length2 = dot(edge, edge);
    double t = length2 > 0 ? -dot(a, edge) / length2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const Vec closest = a + t * edge;
    nearest = std::min(nearest, std::sqrt(dot(closest, closest)));
  }
  return nearest / kGridPerMm;
}

std::string mm(double v) {
  return grid_decimal(to_grid(v)) + " mm";
}

// What outline.h refuses before a point is made, in its order.
std::optional<Reason> refused_as_asked(const Wheel& wheel, const ToothForm& form,
                                       const OutlineRequest& request) {
  if (form.shift != 0)
    return refused(Refusal::bad_request, "the table's wheel is cut without profile shift");
  if (!std::isfinite(form.backlash) || form.backlash < 0)
    return refused(Refusal::out_of_range, "the backlash is not a finite number of mm from 0");
  if (!std::isfinite(request.bore_mm) || request.bore_mm < 0)
    return refused(Refusal::out_of_range, "the bore is not a finite number of mm from 0");
  if (!std::isfinite(request.tolerance_mm) || !(request.tolerance_mm >= kFinestToleranceMm))
    return refused(Refusal::out_of_range,
                   "the tolerance is not a finite number of mm from " + mm(kFinestToleranceMm));
  if (auto reason = module_out_of_range(wheel.module)) return reason;
  if (wheel.outside_diameter > kMaxDiameterMm)
    return refused(Refusal::out_of_range,
                   "the wheel is more than " + mm(kMaxDiameterMm) + " across");
  if (request.bore_mm > 0 && request.bore_mm < kMinBoreMm)
    return refused(Refusal::out_of_range, "the bore is below " + mm(kMinBoreMm));
  if (request.bore_mm >= wheel.root_diameter)
    return refused(Refusal::no_outline,
                   "the bore cuts the root circle DI of " + mm(wheel.root_diameter));
  return std::nullopt;
}

// The half tooth of the wheel cut by `form`.
Tooth tooth_of(const Wheel& wheel, const ToothForm& form) {
  Tooth tooth;
  tooth.tip_r = wheel.outside_diameter / 2;
  tooth.root_r = wheel.root_diameter / 2;
  tooth.pitch_r = wheel.pitch_diameter / 2;
  tooth.base_r = tooth.pitch_r * trig::cos(form.pressure_angle);
  tooth.module = wheel.module;
  tooth.half_pitch_angle = kPi / wheel.teeth;
  const double thickness = wheel.pitch / 2 - form.backlash;
  tooth.base_half_angle = thickness / wheel.pitch_diameter + inv(form.pressure_angle);
  return tooth;
}

// The backlash that makes the tip pointed: the half angle there, s/d + inv a - inv a_tip,
// reaches 0.
double most_backlash(const Wheel& wheel, const ToothForm& form, const Tooth& tooth) {
  const double tip_pressure = trig::acos(tooth.base_r / tooth.tip_r);
  const double pointed = wheel.pitch_diameter * (inv(tip_pressure) - inv(form.pressure_angle));
  return wheel.pitch / 2 - pointed;
}

// The bore leaves the teeth whole: its circle as written stays more than the chords' sag
// inside the outline as written, which the true curves may lie that far from.
std::optional<Reason> bore_refused(const Outline& outline) {
  if (!(outline.request.bore_mm > 0)) return std::nullopt;
  const double tolerance = outline.request.tolerance_mm;
  const double limit = innermost_mm(outline.points) - tolerance;
  const std::int64_t most = static_cast<std::int64_t>(std::ceil(limit * kGridPerMm)) - 1;
  const std::string inside = mm(tolerance) + " inside the outline";
  if (2 * most < to_grid(kMinBoreMm))
    return refused(Refusal::no_outline, "no bore leaves the teeth whole with its circle " + inside);
  if (to_grid(outline.bore_radius_mm()) > most)
    return refused(Refusal::no_outline, "the bore must be at most " + grid_decimal(2 * most) +
                                            " mm to leave the teeth whole, its circle " + inside);
  return std::nullopt;
}

}  // namespace

OrReason<Outline> wheel_outline(const Wheel& wheel, const ToothForm& form,
                                const OutlineRequest& request) {
  if (auto reason = refused_as_asked(wheel, form, request)) return *reason;
  const Tooth tooth = tooth_of(wheel, form);
  if (const double most = most_backlash(wheel, form, tooth); !(form.backlash < most))
    return refused(Refusal::no_outline,
                   "the backlash leaves no tooth: it must be below " + mm(most));

  const Fillet fillet = root_fillet(tooth, form.rack);
  if (!fillet.fits)
    return refused(Refusal::no_outline, "the teeth leave no room for a root fillet");
  const double e = request.tolerance_mm * kChordShare;
  const FlankChords flank = flank_chords(tooth, fillet.touch_r, e);
  const RootChords root = root_chords(tooth, fillet, e);
  const double count = 2.0 * (flank.points() + root.points()) * wheel.teeth;
  if (count > static_cast<double>(kMaxOutlinePoints))
    return refused(Refusal::too_large, "the outline would have more than " +
                                           std::to_string(kMaxOutlinePoints) +
                                           " points at a tolerance of " + mm(request.tolerance_mm) +
                                           "; a coarser tolerance needs fewer");

  Outline outline;
  outline.wheel = wheel;
  outline.tooth = form;
  outline.request = request;
  outline.fillet_radius_mm = fillet.radius;
  outline.points = whole_wheel_points(half_tooth(tooth, fillet, flank, root), wheel.teeth);
  if (auto reason = bore_refused(outline)) return *reason;
  return outline;
}

}  // namespace ruota::workshop
