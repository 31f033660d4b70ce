#include "workshop/check.h"

#include "workshop/measures.h"
#include "workshop/ranges.h"

namespace ruota::workshop {

OrReason<Check> check_wheel(const Wheel& wheel, const ToothForm& tooth,
                            const CheckRequest& request) {
  if (tooth.shift != 0 || tooth.backlash != 0)
    return refused(Refusal::bad_request,
                   "the check is of a tooth of half the circular pitch, without shift or backlash");
  const int z = wheel.teeth;
  const double m = wheel.module, tip = wheel.outside_diameter, a = tooth.pressure_angle;
  Check c;
  c.base_diameter = base_diameter(m, z, a);
  c.base_pitch = base_pitch(m, a);

  c.span_teeth = request.span_teeth.value_or(usual_span_teeth(z, a));
  if (c.span_teeth < 1 || c.span_teeth > z - 1)
    return refused(Refusal::out_of_range,
                   "the span must be over 1 to " + std::to_string(z - 1) + " teeth");
  c.span = span_length(m, z, c.span_teeth, a);
  c.span_contact_diameter = span_contact_diameter(c.base_diameter, c.span);
  c.span_on_flanks = c.span_contact_diameter > c.base_diameter && c.span_contact_diameter < tip;

  c.pin_diameter = request.pin_diameter.value_or(kUsualPinPerModule * m);
  if (!positive_finite(c.pin_diameter))
    return refused(Refusal::out_of_range, "the pin diameter must be a positive number");
  // Too large before too small, whatever the size.
  const double thickness = kPi * m / 2;
  const PinRange fits = pin_range(m, z, thickness, tip, a);
  if (!(c.pin_diameter < fits.largest))
    return refused(Refusal::out_of_range,
                   "the pin is too large to sit between the teeth: it touches them beyond the tip");
  if (!(c.pin_diameter > fits.smallest))
    return refused(Refusal::out_of_range,
                   "the pin is too small: it touches the teeth below the base circle");
  const OverPins pins = over_pins(m, z, thickness, c.pin_diameter, a);
  c.over_pins = pins.over;
  c.pin_contact_diameter = pins.contact_diameter;

  const Chordal ch = chordal(m, z, wheel.addendum());
  c.chordal_thickness = ch.thickness;
  c.chordal_height = ch.height;
  c.min_teeth = min_teeth_without_undercut(a);
  c.undercut = z < c.min_teeth;
  return c;
}

}  // namespace ruota::workshop
