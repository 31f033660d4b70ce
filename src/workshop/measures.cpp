#include "workshop/measures.h"

#include <cmath>

#include "maths/trig.h"
#include "workshop/involute.h"

namespace ruota::workshop {

namespace {

// 90° / z, the half angle of a tooth of half the pitch.
double quarter_pitch_angle(int teeth) {
  return kPi / (2.0 * teeth);
}

}  // namespace

double base_diameter(double module, int teeth, double pressure_angle) {
  return teeth * module * trig::cos(pressure_angle);
}

double base_pitch(double module, double pressure_angle) {
  return kPi * module * trig::cos(pressure_angle);
}

int usual_span_teeth(int teeth, double pressure_angle) {
  // z a / pi, the fraction taken first: at every count a multiple of 9 it stays whole at 20°.
  return static_cast<int>(std::floor(teeth * (pressure_angle / kPi))) + 1;
}

int usual_span_teeth(int teeth, double pressure_angle, double shift) {
  if (shift == 0) return usual_span_teeth(teeth, pressure_angle);
  const double c = trig::cos(pressure_angle), grown = 1 + 2 * shift / teeth;
  // A circle d + 2xm inside the base circle (a pinion shifted far in) counts as the base circle.
  const double across = grown > c ? std::sqrt(grown * grown - c * c) : 0;
  const double k =
      (across / c - inv(pressure_angle) - 2 * (shift / teeth) * tangent(pressure_angle)) / kPi;
  const double usual = std::floor(teeth * k + 0.5 + 0.5);
  return usual < 1 ? 1 : usual > teeth - 1 ? teeth - 1 : static_cast<int>(usual);
}

double span_length(double module, int teeth, int span_teeth, double pressure_angle, double shift) {
  return span_length(module, teeth, span_teeth, pressure_angle) +
         2 * shift * module * trig::sin(pressure_angle);
}

double span_length(double module, int teeth, int span_teeth, double pressure_angle) {
  return module * trig::cos(pressure_angle) *
         (kPi * (span_teeth - 0.5) + teeth * inv(pressure_angle));
}

double shift_of_span(double module, int teeth, int span_teeth, double span, double pressure_angle) {
  return (span - span_length(module, teeth, span_teeth, pressure_angle)) /
         (2 * module * trig::sin(pressure_angle));
}

double shift_of_thickness(double module, double thickness, double pressure_angle) {
  return (thickness - kPi * module / 2) / (2 * module * tangent(pressure_angle));
}

double span_contact_diameter(double base_diameter_mm, double span_mm) {
  const double rb = base_diameter_mm / 2, half = span_mm / 2;
  return 2 * std::sqrt(rb * rb + half * half);
}

OverPins over_pins(double module, int teeth, double thickness, double pin_diameter,
                   double pressure_angle) {
  const double d = teeth * module;
  const double db = base_diameter(module, teeth, pressure_angle);
  const double inv_phi = thickness / d + pin_diameter / db + inv(pressure_angle) - kPi / teeth;
  const double phi = inverse_inv(inv_phi);
  const double centres = db / trig::cos(phi);  // twice the pin centre's radius
  OverPins p;
  p.over =
      (teeth % 2 == 0 ? centres : centres * trig::cos(quarter_pitch_angle(teeth))) + pin_diameter;
  // The pin touches the flank where its normal, tangent to the base circle, meets it.
  const double rb = db / 2, along = rb * tangent(phi) - pin_diameter / 2;
  p.contact_diameter = along > 0 ? 2 * std::sqrt(rb * rb + along * along) : 0;
  return p;
}

PinRange pin_range(double module, int teeth, double thickness, double tip_diameter,
                   double pressure_angle) {
  const double db = base_diameter(module, teeth, pressure_angle);
  const double k = thickness / (teeth * module) + inv(pressure_angle) - kPi / teeth;
  const auto pin_for = [db, k](double phi) { return db * (inv(phi) - k); };
  const double tip_phi = std::sqrt(tip_diameter * tip_diameter / (db * db) - 1) - k;
  PinRange range;
  range.smallest = k < 0 ? pin_for(-k) : 0;
  range.largest = tip_phi < kPi / 2 ? pin_for(tip_phi) : INFINITY;
  return range;
}

double pin_touching_at(double module, int teeth, double thickness, double pressure_angle,
                       double contact) {
  const double d = teeth * module;
  const double db = base_diameter(module, teeth, pressure_angle);
  const double q = db / contact;  // cos a'
  const double psi = kPi / teeth - thickness / d - inv(pressure_angle);
  const double phi = std::sqrt(1 / (q * q) - 1) + psi;
  return db * (inv(phi) + psi);
}

double pins_outer_diameter(double module, int teeth, double thickness, double pin_diameter,
                           double pressure_angle) {
  const double d = teeth * module;
  const double db = base_diameter(module, teeth, pressure_angle);
  const double inv_phi = thickness / d + pin_diameter / db + inv(pressure_angle) - kPi / teeth;
  return db / trig::cos(inverse_inv(inv_phi)) + pin_diameter;
}

double thickness_from_pins(double module, int teeth, double over, double pin_diameter,
                           double pressure_angle) {
  const double d = teeth * module;
  const double db = base_diameter(module, teeth, pressure_angle);
  const double across = teeth % 2 == 0 ? db : db * trig::cos(quarter_pitch_angle(teeth));
  const double phi = trig::acos(across / (over - pin_diameter));
  return d * (inv(phi) - pin_diameter / db - inv(pressure_angle) + kPi / teeth);
}

Chordal chordal(double module, int teeth, double addendum) {
  const double d = teeth * module, half = quarter_pitch_angle(teeth);
  return {d * trig::sin(half), addendum + d / 2 * (1 - trig::cos(half))};
}

Chordal chordal(double module, int teeth, double thickness, double addendum) {
  const double d = teeth * module, half = thickness / d;
  return {d * trig::sin(half), addendum + d / 2 * (1 - trig::cos(half))};
}

double contact_ratio(double module, int teeth1, double tip_diameter1, int teeth2,
                     double tip_diameter2, bool internal, double pressure_angle) {
  const double c = trig::cos(pressure_angle), s = trig::sin(pressure_angle);
  const double ra1 = tip_diameter1 / 2, rb1 = teeth1 * module * c / 2;
  const double ra2 = tip_diameter2 / 2, rb2 = teeth2 * module * c / 2;
  const double reach1 = std::sqrt(ra1 * ra1 - rb1 * rb1);
  const double reach2 = ra2 > rb2 ? std::sqrt(ra2 * ra2 - rb2 * rb2) : 0;
  const double centres = module * (internal ? teeth2 - teeth1 : teeth1 + teeth2) / 2;
  const double along = internal ? reach1 - reach2 + centres * s : reach1 + reach2 - centres * s;
  return along / (kPi * module * c);
}

}  // namespace ruota::workshop
