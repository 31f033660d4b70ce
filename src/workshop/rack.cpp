#include "workshop/rack.h"

#include <cmath>

#include "maths/trig.h"

namespace ruota::workshop {

double tip_diameter(const BasicRack& rack, double module, int teeth) {
  return (teeth + 2 * rack.addendum) * module;
}

double cutter_tip_radius(const ToothForm& tooth, double module) {
  const double c = trig::cos(tooth.pressure_angle);
  const double t = trig::sin(tooth.pressure_angle) / c;
  const double cutter_half = (kPi * module / 2 + tooth.backlash) / 2;
  const double fits = (cutter_half - tooth.rack.dedendum * module * t) / (1 / c - t);
  const double rack = tooth.rack.tip_radius * module;
  return rack < fits ? rack : fits;
}

int min_teeth_without_undercut(double pressure_angle) {
  const double s = trig::sin(pressure_angle);
  return static_cast<int>(std::lround(2 * kIsoRack.addendum / (s * s)));
}

}  // namespace ruota::workshop
