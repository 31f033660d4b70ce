#include "workshop/outline.h"

#include <algorithm>
#include <cmath>

#include "maths/trig.h"
#include "workshop/generated_root.h"
#include "workshop/generated_tooth.h"
#include "workshop/involute.h"
#include "workshop/ranges.h"

namespace ruota::workshop {

namespace {

constexpr double kMinBoreMm = 0.01;
constexpr double kGridPerMm = 100000;  // 1 / kOutlineGridMm, exactly
// The chords take this share of the tolerance; the grid's rounding (at most 7 nm) the rest.
constexpr double kChordShare = 0.9;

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

bool from_zero(double v) {
  return std::isfinite(v) && v >= 0;
}

// The tip circle the outline is drawn to: as asked, or the wheel's own, d + 2m(ha* + x).
double tip_diameter_of(const Wheel& wheel, const ToothForm& form, const OutlineRequest& request) {
  if (request.tip_diameter_mm > 0) return request.tip_diameter_mm;
  return wheel.module * (wheel.teeth + 2 * (form.rack.addendum + form.shift));
}

// What outline.h refuses before the tooth is made, in its order.
std::optional<Reason> refused_as_asked(const Wheel& wheel, const ToothForm& form,
                                       const OutlineRequest& request) {
  if (!(form.shift >= kLeastShift && form.shift <= kMostShift))
    return refused(Refusal::out_of_range, "the profile shift is not a number from -1 to +2");
  if (!from_zero(form.backlash))
    return refused(Refusal::out_of_range, "the backlash is not a finite number of mm from 0");
  if (!from_zero(request.bore_mm))
    return refused(Refusal::out_of_range, "the bore is not a finite number of mm from 0");
  if (!from_zero(request.tip_diameter_mm))
    return refused(Refusal::out_of_range, "the tip diameter is not a finite number of mm");
  if (!std::isfinite(request.tolerance_mm) || !(request.tolerance_mm >= kFinestToleranceMm))
    return refused(Refusal::out_of_range,
                   "the tolerance is not a finite number of mm from " + mm(kFinestToleranceMm));
  if (auto reason = module_out_of_range(wheel.module)) return reason;
  if (tip_diameter_of(wheel, form, request) > kMaxDiameterMm)
    return refused(Refusal::out_of_range,
                   "the wheel is more than " + mm(kMaxDiameterMm) + " across");
  if (request.bore_mm > 0 && request.bore_mm < kMinBoreMm)
    return refused(Refusal::out_of_range, "the bore is below " + mm(kMinBoreMm));
  return std::nullopt;
}

// The teeth come to a point on the circle where the involute has turned by the tooth's half
// angle at the base: inv a = psi.
double pointed_diameter(const GeneratedRoot& g) {
  return 2 * g.base_r / trig::cos(inverse_inv(g.half_thickness_angle));
}

// The tooth the cutter leaves has a tip land, its involutes above their start and its undercut
// within the tooth.
std::optional<Reason> tooth_refused(const Wheel& wheel, const ToothForm& form,
                                    const GeneratedRoot& g, double tip_d, double bore_mm) {
  if (bore_mm >= 2 * g.root_r)
    return refused(Refusal::no_outline, "the bore cuts the root circle of " + mm(2 * g.root_r));
  if (!(tip_d > 2 * g.flank_r) && g.undercut)
    return refused(Refusal::no_outline, "the undercut leaves no involute: it reaches " +
                                            mm(2 * g.flank_r) + ", past the tip circle of " +
                                            mm(tip_d));
  if (!(tip_d > 2 * g.flank_r))
    return refused(Refusal::no_outline, "the tip circle of " + mm(tip_d) +
                                            " is not above the form circle of " +
                                            mm(2 * g.flank_r) + ", where the involute starts");
  if (tip_half_angle(g, tip_d / 2) > 0) return std::nullopt;
  // The backlash that makes the tip pointed: the half angle there, s/d + inv a - inv a_tip,
  // reaches 0.
  const double d = wheel.module * wheel.teeth;
  const double a = form.pressure_angle;
  const double most = wheel.module * (kPi / 2 + 2 * form.shift * tangent(a)) -
                      d * (inv(trig::acos(g.base_r / (tip_d / 2))) - inv(a));
  if (form.backlash > 0 && most > 0)
    return refused(Refusal::no_outline,
                   "the backlash leaves no tooth: it must be below " + mm(most));
  return refused(Refusal::no_outline,
                 "the teeth come to a point inside the tip circle: its "
                 "diameter must be below " +
                     mm(pointed_diameter(g)));
}

// The undercut of both flanks meets inside the tooth: a root point lies past its centre line.
bool cut_through(const std::vector<Vec>& half) {
  return std::any_of(half.begin(), half.end(), [](Vec v) { return v.y < 0; });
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
  const GeneratedRoot g = generated_root(form, wheel.module, wheel.teeth);
  const double tip_d = tip_diameter_of(wheel, form, request);
  if (auto reason = tooth_refused(wheel, form, g, tip_d, request.bore_mm)) return *reason;

  const std::vector<Vec> half =
      generated_half_tooth(g, tip_d / 2, request.tolerance_mm * kChordShare);
  if (cut_through(half)) return refused(Refusal::no_outline, "the undercut cuts the teeth through");
  const double count = 2.0 * static_cast<double>(half.size()) * wheel.teeth;
  if (count > static_cast<double>(kMaxOutlinePoints))
    return refused(Refusal::too_large, "the outline would have more than " +
                                           std::to_string(kMaxOutlinePoints) +
                                           " points at a tolerance of " + mm(request.tolerance_mm) +
                                           "; a coarser tolerance needs fewer");

  Outline outline;
  outline.wheel = wheel;
  outline.tooth = form;
  outline.request = request;
  outline.tip_diameter_mm = tip_d;
  outline.root_diameter_mm = 2 * g.root_r;
  outline.form_diameter_mm = 2 * g.flank_r;
  outline.undercut = g.undercut;
  outline.points = whole_wheel_points(half, wheel.teeth);
  if (auto reason = bore_refused(outline)) return *reason;
  return outline;
}

}  // namespace ruota::workshop
