#include "workshop/allowance.h"

#include "maths/trig.h"
#include "workshop/measures.h"

namespace ruota::workshop {

Limits span_limits(double span, double pressure_angle, const Allowance& allowance) {
  const double c = trig::cos(pressure_angle);
  return {span + allowance.upper * c, span + allowance.lower * c};
}

Limits pins_limits(double module, int teeth, double thickness, double pin_diameter,
                   double pressure_angle, const Allowance& allowance) {
  const auto over = [&](double a) {
    return over_pins(module, teeth, thickness + a, pin_diameter, pressure_angle).over;
  };
  return {over(allowance.upper), over(allowance.lower)};
}

Limits chordal_limits(double module, int teeth, double thickness, double addendum,
                      const Allowance& allowance) {
  const auto across = [&](double a) {
    return chordal(module, teeth, thickness + a, addendum).thickness;
  };
  return {across(allowance.upper), across(allowance.lower)};
}

}  // namespace ruota::workshop
