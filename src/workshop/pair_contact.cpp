#include "workshop/pair_contact.h"

#include <cmath>

#include "maths/trig.h"
#include "workshop/involute.h"

namespace ruota::workshop {

namespace {

struct Radii {
  double rb1, rb2, ra1, ra2;
};

Radii radii_of(const MeshCircles& mesh) {
  const double c = trig::cos(mesh.teeth.pressure_angle), m = mesh.teeth.module;
  return {mesh.teeth.wheel * m * c / 2, mesh.teeth.mate * m * c / 2, mesh.tip1 / 2, mesh.tip2 / 2};
}

// sqrt(r^2 - rb^2): the tangent from the base circle to the tip circle; 0 inside the base.
double reach(double r, double rb) {
  return r > rb ? std::sqrt(r * r - rb * rb) : 0;
}

// The flank meets a tip `g` along the line of action from its base circle's tangent point:
// below the form circle, or beyond the tangent point.
bool below_form(double g, double rb, double form_diameter) {
  return !(g >= 0) || 2 * std::sqrt(rb * rb + g * g) < form_diameter;
}

double clamped(double v, double low, double high) {
  return std::fmin(std::fmax(v, low), high);
}

// The tip's pressure angle, acos(rb / ra); 0 for a tip inside its base circle.
double tip_angle(double ra, double rb) {
  return ra > rb ? trig::acos(rb / ra) : 0;
}

}  // namespace

bool involute_interference(const MeshCircles& mesh) {
  const Radii r = radii_of(mesh);
  const double along = mesh.centres * trig::sin(mesh.working_angle);  // a sin aw: T1 to T2
  if (mesh.teeth.internal) return below_form(reach(r.ra2, r.rb2) - along, r.rb1, mesh.form1);
  return below_form(along - reach(r.ra2, r.rb2), r.rb1, mesh.form1) ||
         below_form(along - reach(r.ra1, r.rb1), r.rb2, mesh.form2);
}

bool ring_tip_inside_base(const MeshCircles& mesh) {
  const Radii r = radii_of(mesh);
  return mesh.teeth.internal && !(r.ra2 > r.rb2);
}

bool trochoid_interference(const MeshCircles& mesh) {
  if (!mesh.teeth.internal) return false;
  const Radii r = radii_of(mesh);
  const double a = mesh.centres, aw = mesh.working_angle;
  const double aa1 = tip_angle(r.ra1, r.rb1), aa2 = tip_angle(r.ra2, r.rb2);
  const double theta1 =
      trig::acos(clamped((r.ra2 * r.ra2 - r.ra1 * r.ra1 - a * a) / (2 * a * r.ra1), -1, 1)) +
      inv(aa1) - inv(aw);
  const double theta2 =
      trig::acos(clamped((a * a + r.ra2 * r.ra2 - r.ra1 * r.ra1) / (2 * a * r.ra2), -1, 1));
  const double z1 = mesh.teeth.wheel, z2 = mesh.teeth.mate;
  return theta1 * z1 / z2 + inv(aw) - inv(aa2) < theta2;
}

bool tip_interference(const MeshCircles& mesh) {
  if (!mesh.teeth.internal) return false;
  const Radii r = radii_of(mesh);
  const double aw = mesh.working_angle;
  const double aa1 = tip_angle(r.ra1, r.rb1), aa2 = tip_angle(r.ra2, r.rb2);
  const double c1 = r.rb1 / r.ra1, c2 = r.ra2 > r.rb2 ? r.rb2 / r.ra2 : 1;  // cos aa1, cos aa2
  const double q = double(mesh.teeth.wheel) / mesh.teeth.mate;              // z1 / z2
  const double theta1 =
      trig::asin(std::sqrt(clamped((1 - (c1 / c2) * (c1 / c2)) / (1 - q * q), 0, 1)));
  const double theta2 =
      trig::asin(std::sqrt(clamped(((c2 / c1) * (c2 / c1) - 1) / (1 / (q * q) - 1), 0, 1)));
  return theta1 + inv(aa1) - inv(aw) < (theta2 + inv(aa2) - inv(aw)) / q;
}

}  // namespace ruota::workshop
