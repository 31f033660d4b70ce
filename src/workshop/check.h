#pragma once
// "Is this one made right?": the figures a machinist checks a wheel with, for the tooth its rack
// cut (rack.h's ToothForm: the rack, the pressure angle and the profile shift) and the tip that
// tooth has. Lengths in mm.
#include <optional>
#include <vector>

#include "workshop/allowance.h"
#include "workshop/or_reason.h"
#include "workshop/rack.h"
#include "workshop/tooth_sizes.h"
#include "workshop/wheel.h"

namespace ruota::workshop {

enum class CheckWarning {
  undercut,         // the shift is below the least that cuts the count without undercut
  pointed_tip,      // the tip land is under kPointedTipPerModule (tooth_sizes.h)
  pins_below_tips,  // the pins' outer edge does not clear the tip circle: the anvils touch teeth
  thin_rim,         // the bore leaves less than kLeastRimPerModule under the root circle
};

// A rim under the root circle of less than this many modules is thin (docs/gear_formulas.md:
// ISO 6336-3's rim thickness factor is about 1.5 there).
inline constexpr double kLeastRimPerModule = 2;
// The span is chosen by where it touches, not by the usual k, up to this many teeth: the usual
// k = 1 of so few touches them below the form circle.
inline constexpr int kFewTeethForTheSpan = 8;

struct CheckRequest {
  std::optional<int> span_teeth;          // k; the usual one when not given
  std::optional<double> pin_diameter;     // mm; 1.728 M when not given (see check_wheel)
  double bore = 0;                        // mm; 0 for none
  std::optional<double> measured_span{};  // W(k) as read, mm
  std::optional<double> measured_pins{};  // M over the pins as read, mm
  std::optional<Allowance> allowance{};   // the tooth-thickness allowances
};

// What a measurement read on the wheel says of its tooth: the shift that would give it and how
// much thicker (above 0) or thinner the tooth is than the one checked, on the pitch circle.
struct Implied {
  double shift = 0;                // x, in modules
  double thickness_deviation = 0;  // mm
};

struct Check {
  ToothForm tooth;                      // the tooth checked
  ToothSizes sizes;                     // its diameters and thicknesses
  double base_diameter = 0;             // db = N M cos a, mm
  double base_pitch = 0;                // pb = pi M cos a, mm
  int span_teeth = 0;                   // k
  double span = 0;                      // W(k), mm
  double span_contact_diameter = 0;     // where the calliper touches the flanks, mm
  bool span_on_flanks = false;          // that diameter lies between the form and the tip circle
  double pin_diameter = 0;              // mm
  double over_pins = 0;                 // mm
  double pin_contact_diameter = 0;      // mm
  double pins_outer_diameter = 0;       // across the pins' outer edges, through their centres, mm
  double pitch_circle_pin = 0;          // the pin that touches near the pitch circle, mm
  double chordal_thickness = 0;         // mm, of the shifted thickness
  double chordal_height = 0;            // mm, from this tooth's addendum
  bool undercut = false;                // sizes.undercut
  int min_teeth = 0;                    // sizes.fewest_teeth
  double bore = 0;                      // mm, as asked
  std::vector<CheckWarning> warnings;   // in the order of CheckWarning
  std::optional<Implied> span_implied;  // of the span read, when it was
  std::optional<Implied> pins_implied;  // of the measurement over pins read, when it was
  // The span's, the pins' and the chordal thickness's limits, with an allowance.
  std::optional<Limits> span_limits, pins_limits, chordal_limits;
};

// The check of `wheel` (its tip and root those of `tooth`: wheel.h's wheel_cut) cut with
// `tooth`, each figure by measures.h's and tooth_sizes.h's formulas and sources. The span is
// over the usual k of a shifted wheel, or for kFewTeethForTheSpan teeth or fewer over the
// smallest k that touches the flanks between the form and the tip circle. The pin asked, or else
// the usual 1.728 M where it touches the flanks and stands above the tips, else the pin that
// touches near the pitch circle (on d + 2 x m, KHK's ideal pin; where that circle is not on the
// flank, midway between the form and the tip circles). Refused: a tooth with a backlash, which
// the check measures without (bad_request); a span k not from 1 to N - 1, a pin or a bore that is
// not a finite number from 0, a pin that does not touch the flanks between the base and the tip
// circle, too large before too small, and, none asked, a tooth neither pin serves (a pointed
// one, or one shifted so far in that its tip is its pitch circle) (out_of_range). ISO's rack,
// module 2, 20 teeth, pins of 3.5 mm: tip 44 mm, W(3) 15.321 mm touching at 40.590 mm, 44.929 mm
// over the pins touching at 40.083 mm, chordal thickness 3.138 mm and height 2.031 mm, no warning.
// A span or pins read give the shift and the thickness deviation they imply (measures.h's
// shift_of_span, and thickness_from_pins with shift_of_thickness); an allowance the limits of
// allowance.h. Refused besides (out_of_range): a reading that is not a positive number of mm up
// to ranges.h's largest, a measurement over pins no tooth of the wheel gives with these pins;
// an allowance that is not two finite numbers, upper not below lower, thinning the tooth to
// nothing (bad_request). W(3) read as 15.5 mm on that wheel: shift +0.1309, 0.1906 mm thicker.
OrReason<Check> check_wheel(const Wheel& wheel, const ToothForm& tooth,
                            const CheckRequest& request);

}  // namespace ruota::workshop
