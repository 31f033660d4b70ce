#pragma once
// The bench measurements of a spur wheel with straight involute teeth, as plain functions of the
// module (mm), the tooth count, the pressure angle (radians) and the profile shift x (modules) or
// the thickness it gives, so a test can repeat a published example with its own figures.
// Lengths in mm, angles in radians. Every function uses ruota's own sines (maths/trig.h) and
// + - * / sqrt only; docs/gear_formulas.md lists the sources.

namespace ruota::workshop {

// Pitch diameter d = z m and base diameter db = d cos a.
double base_diameter(double module, int teeth, double pressure_angle);
// Base pitch pb = pi m cos a, the distance between two flanks along the line of action.
double base_pitch(double module, double pressure_angle);

// The usual span: k = z a / 180° + 0.5, rounded half up (machinecalcs.com's span-measurement
// calculator). At 20° that is z / 9 + 1 in whole numbers: 3 for z 20, 4 for z 27.
int usual_span_teeth(int teeth, double pressure_angle);
// Span (base tangent length) over k teeth: W = m cos a [pi (k - 0.5) + z inv a]; machinecalcs.com
// gives 15.321 mm for m 2, z 20, k 3 at 20°.
double span_length(double module, int teeth, int span_teeth, double pressure_angle);
// The usual span of a shifted wheel (KHK technical reference, tooth thickness): k = z K + 0.5
// rounded half up, K = (1/pi)[sqrt((1 + 2x/z)^2 - cos^2 a) / cos a - inv a - 2 (x/z) tan a];
// unshifted, the usual span above. A circle d + 2xm inside the base circle counts as the base
// circle; k from 1 to z - 1. ISO's m 3, z 24, x 0.4: K = 0.137, 4 teeth.
int usual_span_teeth(int teeth, double pressure_angle, double shift);
// The span of a shifted wheel: the span above + 2 x m sin a (machinecalcs.com). m 3, z 24,
// x 0.4, k 4: 32.827 mm.
double span_length(double module, int teeth, int span_teeth, double pressure_angle, double shift);
// The shift a span W(k) gives: (W - W0) / (2 m sin a), W0 the unshifted span above; the span of
// m 3, z 24, x 0.4 over 4 teeth gives 0.4 back.
double shift_of_span(double module, int teeth, int span_teeth, double span, double pressure_angle);
// The diameter at which the calliper's faces, a span W apart on a tangent to the base circle,
// touch the flanks: 2 sqrt(rb^2 + (W/2)^2).
double span_contact_diameter(double base_diameter_mm, double span_mm);

// Measurement over two pins or balls of diameter dp (zakgear.com "Over Pins"; tandwiel.info):
//   inv phi = s/d + dp/db + inv a - pi/z,
//   even z: M = db / cos phi + dp;  odd z: M = (db / cos phi) cos(90°/z) + dp.
// s is the tooth thickness on the pitch circle. m 2, z 20, dp 3.5, s = pi m / 2: 44.929 mm.
struct OverPins {
  double over = 0;              // M, mm
  double contact_diameter = 0;  // where the pin touches the flank, mm
};
OverPins over_pins(double module, int teeth, double thickness, double pin_diameter,
                   double pressure_angle);
// The tooth thickness on the pitch circle that a measurement `over` over pins `dp` gives: the
// formula above solved back, cos phi = db cos(90°/z if odd) / (M - dp).
double thickness_from_pins(double module, int teeth, double over, double pin_diameter,
                           double pressure_angle);
// The shift a thickness s on the pitch circle gives: (s - pi m / 2) / (2 m tan a), the inverse
// of tooth_sizes.h's pitch_thickness (no backlash): m 10, 17.8918 mm at 20° give 0.3.
double shift_of_thickness(double module, double thickness, double pressure_angle);
// The pins that touch the flanks between the base circle and the tip circle (diameter
// `tip_diameter`): those between `smallest` and `largest`. A pin touches the flank a roll length
// rb tan(phi) - dp/2 = rb (K + phi) from the base circle, K = s/d + inv a - pi/z, so it touches
// the tip circle for phi = tan(a_tip) - K and the base circle for phi = -K, each the pin
// dp = db (inv phi - K). Closed forms, since the contact point of a huge pin is lost in the
// rounding of tan phi near 90°: a pin too large is told so, whatever its size.
struct PinRange {
  double smallest = 0;  // mm; 0 when every pin clears the base circle
  double largest = 0;   // mm; infinite when none reaches the tip (phi would pass 90°)
};
PinRange pin_range(double module, int teeth, double thickness, double tip_diameter,
                   double pressure_angle);
// The usual pin, 1.728 m, touches the flanks near the pitch circle (zakgear.com).
inline constexpr double kUsualPinPerModule = 1.728;
// The pin that touches the flanks on the circle of diameter `contact` (KHK technical reference,
// the ideal pin diameter): cos a' = db / contact, psi = pi/z - s/d - inv a (KHK's
// pi/(2z) - inv a - 2x tan a / z for s = m(pi/2 + 2x tan a)), phi = tan a' + psi,
// dp = db (inv phi + psi). KHK takes the circle d + 2 x m, the pitch circle unshifted: m 2, z 20
// there, a pin of 3.4489 mm (1.724 m, beside the usual 1.728 m).
double pin_touching_at(double module, int teeth, double thickness, double pressure_angle,
                       double contact);
// Twice the radius of the pins' outer edge, across their centres: db / cos phi + dp. Above the
// tip diameter, the micrometer's anvils touch the pins and not the teeth.
double pins_outer_diameter(double module, int teeth, double thickness, double pin_diameter,
                           double pressure_angle);

// Chordal tooth thickness and chordal height for a gear-tooth vernier, for a tooth of half the
// circular pitch (KHK technical reference, tooth thickness): s = d sin(90°/z),
// h = ha + (d/2)(1 - cos(90°/z)), ha the addendum.
struct Chordal {
  double thickness = 0;  // mm
  double height = 0;     // mm
};
Chordal chordal(double module, int teeth, double addendum);
// The same of a tooth `thickness` thick on the pitch circle, its half angle psi = s / d there:
// s = d sin psi, h = ha + (d/2)(1 - cos psi). SDP/SI §10, m 10, z 12, x +0.3 (s 17.8918 mm,
// ha 13 mm): 17.8256 mm and 13.6657 mm.
Chordal chordal(double module, int teeth, double thickness, double addendum);

// Contact ratio of an external pair from the tip radii ra and base radii rb (machinecalcs.com's
// contact-ratio calculator: z 20/40, m 2, standard addendum: 1.64):
//   [sqrt(ra1^2 - rb1^2) + sqrt(ra2^2 - rb2^2) - a sin a] / (pi m cos a);
// of a pinion in a ring, ra2 the ring's tip radius inside its pitch circle:
//   [sqrt(ra1^2 - rb1^2) - sqrt(ra2^2 - rb2^2) + a sin a] / (pi m cos a).
// A ring whose tip lies inside its base circle has flanks from the base circle on: ra2 = rb2.
double contact_ratio(double module, int teeth1, double tip_diameter1, int teeth2,
                     double tip_diameter2, bool internal, double pressure_angle);

}  // namespace ruota::workshop
