#include "workshop/check.h"

#include <cmath>

#include "workshop/involute.h"
#include "workshop/measures.h"

namespace ruota::workshop {

namespace {

constexpr double kAlpha = involute::kPressureAngle;

CheckOrReason refused(std::string reason) {
  return {std::nullopt, std::move(reason)};
}

}  // namespace

CheckOrReason check_wheel(const Wheel& wheel, const CheckRequest& request) {
  const int z = wheel.teeth;
  const double m = wheel.module, tip = wheel.outside_diameter;
  Check c;
  c.base_diameter = base_diameter(m, z, kAlpha);
  c.base_pitch = base_pitch(m, kAlpha);

  c.span_teeth = request.span_teeth.value_or(usual_span_teeth(z));
  if (c.span_teeth < 1 || c.span_teeth > z - 1)
    return refused("the span must be over 1 to " + std::to_string(z - 1) + " teeth");
  c.span = span_length(m, z, c.span_teeth, kAlpha);
  c.span_contact_diameter = span_contact_diameter(c.base_diameter, c.span);
  c.span_on_flanks = c.span_contact_diameter > c.base_diameter && c.span_contact_diameter < tip;

  c.pin_diameter = request.pin_diameter.value_or(kUsualPinPerModule * m);
  if (!(c.pin_diameter > 0) || !std::isfinite(c.pin_diameter))
    return refused("the pin diameter must be a positive number");
  // Too large before too small, whatever the size.
  const double thickness = involute::kPi * m / 2;
  const PinRange fits = pin_range(m, z, thickness, tip, kAlpha);
  if (!(c.pin_diameter < fits.largest))
    return refused("the pin is too large to sit between the teeth: it touches them beyond the tip");
  if (!(c.pin_diameter > fits.smallest))
    return refused("the pin is too small: it touches the teeth below the base circle");
  const OverPins pins = over_pins(m, z, thickness, c.pin_diameter, kAlpha);
  c.over_pins = pins.over;
  c.pin_contact_diameter = pins.contact_diameter;

  const Chordal ch = chordal(m, z, wheel.addendum());
  c.chordal_thickness = ch.thickness;
  c.chordal_height = ch.height;
  c.min_teeth = kMinTeethWithoutUndercut;
  c.undercut = z < kMinTeethWithoutUndercut;
  return {c, {}};
}

}  // namespace ruota::workshop
