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
  return 2 * generated_root(tooth, module, teeth).flank_r;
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
