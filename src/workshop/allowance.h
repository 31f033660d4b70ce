#pragma once
// A tooth-thickness allowance and the limits it gives the bench measurements: DIN 3967's upper
// and lower allowances on the thickness on the pitch circle (both usually below 0, the tooth
// thinner for backlash), and the span, pins and chordal thickness a tooth so thick reads.
// Lengths in mm, angles in radians; ruota's own sines (measures.h).
namespace ruota::workshop {

struct Allowance {
  double upper = 0;  // mm, upper not below lower
  double lower = 0;
  bool operator==(const Allowance&) const = default;
};

// A measurement's limits: the one of the upper allowance, the one of the lower.
struct Limits {
  double upper = 0;
  double lower = 0;
};

// W + A cos a for each allowance (the span grows by the thickness along the base circle's
// tangent): W 15.321 mm at 20°, -0.05:-0.12: 15.274 and 15.208 mm.
Limits span_limits(double span, double pressure_angle, const Allowance& allowance);
// M over pins of `pin_diameter` for the thickness s + A (measures.h's over_pins).
Limits pins_limits(double module, int teeth, double thickness, double pin_diameter,
                   double pressure_angle, const Allowance& allowance);
// The chordal thickness of s + A (measures.h's chordal).
Limits chordal_limits(double module, int teeth, double thickness, double addendum,
                      const Allowance& allowance);

}  // namespace ruota::workshop
