#include "workshop/check.h"

#include <cmath>

#include "maths/trig.h"
#include "workshop/involute.h"
#include "workshop/measures.h"
#include "workshop/ranges.h"

namespace ruota::workshop {

namespace {

bool on_flanks(const ToothSizes& s, double diameter) {
  return diameter > s.form_diameter && diameter < s.tip_diameter;
}

// The usual k; for a few teeth the smallest that touches the flanks, where there is one.
int span_teeth_of(const Wheel& w, const ToothForm& tooth, const ToothSizes& s) {
  const int z = w.teeth, usual = usual_span_teeth(z, tooth.pressure_angle, tooth.shift);
  if (z > kFewTeethForTheSpan) return usual;
  for (int k = 1; k < z; ++k) {
    const double span = span_length(w.module, z, k, tooth.pressure_angle, tooth.shift);
    if (on_flanks(s, span_contact_diameter(s.base_diameter, span))) return k;
  }
  return usual;
}

// The circle the pitch-circle pin touches: d + 2 x m, or midway up the flank where that circle
// is not on it.
double pitch_pin_contact(const Wheel& w, const ToothForm& tooth, const ToothSizes& s) {
  const double kept = w.pitch_diameter + 2 * tooth.shift * w.module;
  return on_flanks(s, kept) ? kept : (s.form_diameter + s.tip_diameter) / 2;
}

struct PinFit {
  std::optional<Reason> refusal;
  bool above_tips = false;
};

// Too large before too small, whatever the size.
PinFit fit_of(const Wheel& w, const ToothForm& tooth, const ToothSizes& s, double pin) {
  const int z = w.teeth;
  const double m = w.module, a = tooth.pressure_angle, thickness = s.pitch_thickness;
  const PinRange fits = pin_range(m, z, thickness, s.tip_diameter, a);
  if (!(pin < fits.largest))
    return {
        refused(Refusal::out_of_range,
                "the pin is too large to sit between the teeth: it touches them beyond the tip"),
        false};
  if (!(pin > fits.smallest))
    return {refused(Refusal::out_of_range,
                    "the pin is too small: it touches the teeth below the base circle"),
            false};
  return {std::nullopt, pins_outer_diameter(m, z, thickness, pin, a) > s.tip_diameter};
}

// The pin asked, or the usual one where it serves, or the one near the pitch circle.
OrReason<double> pin_of(const Wheel& w, const ToothForm& tooth, const ToothSizes& s,
                        const CheckRequest& request, double pitch_pin) {
  if (request.pin_diameter) {
    const double pin = *request.pin_diameter;
    if (!positive_finite(pin))
      return refused(Refusal::out_of_range, "the pin diameter must be a positive number");
    if (auto refusal = fit_of(w, tooth, s, pin).refusal) return *refusal;
    return pin;
  }
  const double usual = kUsualPinPerModule * w.module;
  const PinFit fit = fit_of(w, tooth, s, usual);
  if (!fit.refusal && fit.above_tips) return usual;
  if (!(pitch_pin > 0) || fit_of(w, tooth, s, pitch_pin).refusal)
    return refused(Refusal::out_of_range,
                   "no pin serves this tooth: neither the usual one nor the one near the pitch "
                   "circle touches its flanks between the base and the tip circles; ask for one");
  return pitch_pin;
}

void measure_span(Check& c, const Wheel& w, const CheckRequest& request) {
  const int z = w.teeth;
  c.span_teeth = request.span_teeth.value_or(span_teeth_of(w, c.tooth, c.sizes));
  c.span = span_length(w.module, z, c.span_teeth, c.tooth.pressure_angle, c.tooth.shift);
  c.span_contact_diameter = span_contact_diameter(c.base_diameter, c.span);
  c.span_on_flanks = on_flanks(c.sizes, c.span_contact_diameter);
}

void measure_pins(Check& c, const Wheel& w, double pin) {
  const int z = w.teeth;
  const double m = w.module, a = c.tooth.pressure_angle, thickness = c.sizes.pitch_thickness;
  c.pin_diameter = pin;
  const OverPins pins = over_pins(m, z, thickness, pin, a);
  c.over_pins = pins.over;
  c.pin_contact_diameter = pins.contact_diameter;
  c.pins_outer_diameter = pins_outer_diameter(m, z, thickness, pin, a);
}

void warn(Check& c, const Wheel& w) {
  if (c.sizes.undercut) c.warnings.push_back(CheckWarning::undercut);
  if (c.sizes.pointed_tip) c.warnings.push_back(CheckWarning::pointed_tip);
  if (!(c.pins_outer_diameter > c.sizes.tip_diameter))
    c.warnings.push_back(CheckWarning::pins_below_tips);
  if (c.bore > 0 && (c.sizes.root_diameter - c.bore) / 2 < kLeastRimPerModule * w.module)
    c.warnings.push_back(CheckWarning::thin_rim);
}

Implied implied_by_shift(const Check& c, double module, double shift) {
  return {shift, 2 * module * tangent(c.tooth.pressure_angle) * (shift - c.tooth.shift)};
}

// The shift and thickness deviation of the span and the pins read.
std::optional<Reason> read_back(Check& c, const Wheel& w, const CheckRequest& request) {
  const double m = w.module, a = c.tooth.pressure_angle;
  if (request.measured_span) {
    if (auto reason = reading_out_of_range("the span read", *request.measured_span)) return reason;
    c.span_implied =
        implied_by_shift(c, m, shift_of_span(m, w.teeth, c.span_teeth, *request.measured_span, a));
  }
  if (request.measured_pins) {
    const double over = *request.measured_pins;
    if (auto reason = reading_out_of_range("the measurement over pins read", over)) return reason;
    const double across =
        c.base_diameter * (w.teeth % 2 == 0 ? 1 : trig::cos(kPi / (2.0 * w.teeth)));
    if (!(over - c.pin_diameter > across))
      return refused(Refusal::out_of_range,
                     "the measurement over pins read is too small for these pins on this wheel");
    const double s = thickness_from_pins(m, w.teeth, over, c.pin_diameter, a);
    c.pins_implied = implied_by_shift(c, m, shift_of_thickness(m, s, a));
  }
  return std::nullopt;
}

std::optional<Reason> limit(Check& c, const Wheel& w, const Allowance& allowance) {
  if (!(std::isfinite(allowance.upper) && std::isfinite(allowance.lower) &&
        allowance.upper >= allowance.lower))
    return refused(
        Refusal::bad_request,
        "the allowances must be two finite numbers of mm, the upper not below the lower");
  const double s = c.sizes.pitch_thickness, m = w.module, a = c.tooth.pressure_angle;
  if (!(s + allowance.lower > 0))
    return refused(Refusal::bad_request, "the lower allowance takes the whole tooth away");
  const double addendum = c.sizes.tip_diameter / 2 - c.sizes.pitch_diameter / 2;
  c.span_limits = span_limits(c.span, a, allowance);
  c.pins_limits = pins_limits(m, w.teeth, s, c.pin_diameter, a, allowance);
  c.chordal_limits = chordal_limits(m, w.teeth, s, addendum, allowance);
  return std::nullopt;
}

}  // namespace

OrReason<Check> check_wheel(const Wheel& wheel, const ToothForm& tooth,
                            const CheckRequest& request) {
  if (tooth.backlash != 0)
    return refused(Refusal::bad_request, "the check is of the tooth as cut, without backlash");
  const int z = wheel.teeth;
  const double m = wheel.module;
  Check c;
  c.tooth = tooth;
  c.sizes = tooth_sizes(tooth, m, z);
  c.base_diameter = c.sizes.base_diameter;
  c.base_pitch = base_pitch(m, tooth.pressure_angle);

  if (request.span_teeth && (*request.span_teeth < 1 || *request.span_teeth > z - 1))
    return refused(Refusal::out_of_range,
                   "the span must be over 1 to " + std::to_string(z - 1) + " teeth");
  measure_span(c, wheel, request);

  if (!(std::isfinite(request.bore) && request.bore >= 0))
    return refused(Refusal::out_of_range, "the bore is not a finite number of mm from 0");
  c.bore = request.bore;
  const double thickness = c.sizes.pitch_thickness;
  c.pitch_circle_pin = pin_touching_at(m, z, thickness, tooth.pressure_angle,
                                       pitch_pin_contact(wheel, tooth, c.sizes));
  const OrReason<double> pin = pin_of(wheel, tooth, c.sizes, request, c.pitch_circle_pin);
  if (!pin) return pin.reason();
  measure_pins(c, wheel, *pin);

  const Chordal ch =
      chordal(m, z, thickness, c.sizes.tip_diameter / 2 - c.sizes.pitch_diameter / 2);
  c.chordal_thickness = ch.thickness;
  c.chordal_height = ch.height;
  c.undercut = c.sizes.undercut;
  c.min_teeth = c.sizes.fewest_teeth;
  warn(c, wheel);
  if (auto reason = read_back(c, wheel, request)) return *reason;
  if (request.allowance)
    if (auto reason = limit(c, wheel, *request.allowance)) return *reason;
  return c;
}

}  // namespace ruota::workshop
