#include "workshop/tooth_sizes.h"

#include <cmath>

#include "maths/trig.h"
#include "workshop/generated_root.h"
#include "workshop/ranges.h"

namespace ruota::workshop {

namespace {

double sine_squared(double a) {
  const double s = trig::sin(a);
  return s * s;
}

// How far along the line of action, from the base circle's tangent point, the cutter's
// straight flank last touches the wheel: r sin a - depth m / sin a (negative: undercut).
double flank_roll(const ToothForm& tooth, double module, int teeth) {
  const double s = trig::sin(tooth.pressure_angle);
  const double depth = (flank_end_depth(tooth, module) - tooth.shift) * module;
  return module * teeth / 2 * s - depth / s;
}

// The root as generated_root.h sets it up, without the search for where the undercut ends.
GeneratedRoot root_set_up(const ToothForm& tooth, double module, int teeth) {
  const double a = tooth.pressure_angle;
  const double sin_a = trig::sin(a), cos_a = trig::cos(a), tan_a = sin_a / cos_a;
  GeneratedRoot g;
  g.pitch_r = module * teeth / 2;
  g.base_r = g.pitch_r * cos_a;
  g.half_pitch_angle = kPi / teeth;
  g.half_thickness_angle = pitch_thickness(tooth, module) / (2 * g.pitch_r) + (tan_a - a);
  const double reference_y = g.pitch_r + tooth.shift * module;
  g.root_r = reference_y - tooth.rack.dedendum * module;
  g.corner_r = cutter_tip_radius(tooth, module);
  g.corner_y = g.root_r + g.corner_r;
  const double cutter_half = (kPi * module / 2 + tooth.backlash) / 2;
  g.corner_u = cutter_half - (reference_y - g.corner_y) * tan_a - g.corner_r / cos_a;
  if (g.corner_u < 0) g.corner_u = 0;
  g.phi_root = g.corner_u / g.pitch_r;
  g.phi_flank = (g.corner_u - (g.pitch_r - g.corner_y) * cos_a / sin_a) / g.pitch_r;
  return g;
}

// How much farther into the tooth the fillet cuts than the involute at the same radius.
double beyond_involute(const GeneratedRoot& g, double phi) {
  const SpacePoint p = fillet_point(g, phi);
  if (p.radius < g.base_r) return 1;  // no involute there: the fillet is the outline
  return p.from_centre - involute_from_centre(g, p.radius);
}

// Where the undercutting fillet crosses the involute, as generated_root.h finds it, by fewer
// steps, since every check asks for it: a scan from the root up, then halving.
double undercut_end_radius(const ToothForm& tooth, double module, int teeth) {
  const GeneratedRoot g = root_set_up(tooth, module, teeth);
  constexpr int kSamples = 64;
  double below = g.phi_root, above = g.phi_flank;
  for (int i = 1; i <= kSamples; ++i) {
    const double phi = g.phi_root + (g.phi_flank - g.phi_root) * i / kSamples;
    if (beyond_involute(g, phi) <= 0) {
      above = phi;
      break;
    }
    below = phi;
  }
  for (int k = 0; k < 200; ++k) {
    const double mid = below + (above - below) / 2;
    if (!(mid != below && mid != above)) break;
    (beyond_involute(g, mid) > 0 ? below : above) = mid;
  }
  return fillet_point(g, below).radius;
}

}  // namespace

double tip_diameter(const ToothForm& tooth, double module, int teeth, double shortening) {
  return teeth * module + 2 * module * (tooth.rack.addendum + tooth.shift - shortening);
}

double root_diameter(const ToothForm& tooth, double module, int teeth) {
  return teeth * module - 2 * module * (tooth.rack.dedendum - tooth.shift);
}

double ring_tip_diameter(const ToothForm& tooth, double module, int teeth) {
  return teeth * module - 2 * module * (tooth.rack.addendum - tooth.shift);
}

double ring_root_diameter(const ToothForm& tooth, double module, int teeth) {
  return teeth * module + 2 * module * (tooth.rack.dedendum + tooth.shift);
}

double pitch_thickness(const ToothForm& tooth, double module) {
  return module * (kPi / 2 + 2 * tooth.shift * tangent(tooth.pressure_angle)) - tooth.backlash;
}

double thickness_at(double module, int teeth, double thickness, double pressure_angle,
                    double diameter) {
  const double d = teeth * module;
  const double q = d * trig::cos(pressure_angle) / diameter;  // cos a_D
  const double inv_there = std::sqrt(1 / (q * q) - 1) - trig::acos(q);
  return diameter * (thickness / d + inv(pressure_angle) - inv_there);
}

double flank_end_depth(const ToothForm& tooth, double module) {
  const double rho = cutter_tip_radius(tooth, module) / module;
  return tooth.rack.dedendum - rho * (1 - trig::sin(tooth.pressure_angle));
}

double least_shift_without_undercut(const ToothForm& tooth, double module, int teeth) {
  return flank_end_depth(tooth, module) - teeth * sine_squared(tooth.pressure_angle) / 2;
}

bool undercut(const ToothForm& tooth, double module, int teeth) {
  // x below the least shift, put as generated_root.h puts it: the flank's last contact falls
  // short of the base circle's tangent point. So the form circle takes the same branch.
  return flank_roll(tooth, module, teeth) < 0;
}

int fewest_teeth_without_undercut(const ToothForm& tooth, double module) {
  const double bound =
      2 * (flank_end_depth(tooth, module) - tooth.shift) / sine_squared(tooth.pressure_angle);
  if (!(bound > kMinTeeth)) return kMinTeeth;
  // The bound rounded up, then set by the very rule undercut() applies, so the two agree.
  int z = static_cast<int>(std::ceil(bound));
  while (z > kMinTeeth && !undercut(tooth, module, z - 1)) --z;
  while (undercut(tooth, module, z)) ++z;
  return z;
}

double form_diameter(const ToothForm& tooth, double module, int teeth) {
  const double roll = flank_roll(tooth, module, teeth);
  if (!(roll < 0)) {
    const double rb = module * teeth / 2 * trig::cos(tooth.pressure_angle);
    return 2 * std::sqrt(rb * rb + roll * roll);
  }
  return 2 * undercut_end_radius(tooth, module, teeth);
}

ToothSizes tooth_sizes(const ToothForm& tooth, double module, int teeth) {
  ToothSizes s;
  s.addendum = module * (tooth.rack.addendum + tooth.shift);
  s.dedendum = module * (tooth.rack.dedendum - tooth.shift);
  s.cutter_tip_radius = cutter_tip_radius(tooth, module);
  s.pitch_diameter = teeth * module;
  s.base_diameter = s.pitch_diameter * trig::cos(tooth.pressure_angle);
  s.tip_diameter = tip_diameter(tooth, module, teeth);
  s.root_diameter = root_diameter(tooth, module, teeth);
  s.form_diameter = form_diameter(tooth, module, teeth);
  s.pitch_thickness = pitch_thickness(tooth, module);
  s.tip_thickness =
      thickness_at(module, teeth, s.pitch_thickness, tooth.pressure_angle, s.tip_diameter);
  s.least_shift = least_shift_without_undercut(tooth, module, teeth);
  s.fewest_teeth = fewest_teeth_without_undercut(tooth, module);
  s.undercut = undercut(tooth, module, teeth);
  s.pointed_tip = s.tip_thickness < kPointedTipPerModule * module;
  return s;
}

}  // namespace ruota::workshop
