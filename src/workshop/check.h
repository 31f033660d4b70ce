#pragma once
// "Is this one made right?": the figures a machinist checks the table's wheel with, for a tooth
// of half the circular pitch at the tooth's pressure angle and the table's own tip (DE).
// Lengths in mm.
#include <optional>

#include "workshop/or_reason.h"
#include "workshop/rack.h"
#include "workshop/wheel.h"

namespace ruota::workshop {

struct CheckRequest {
  std::optional<int> span_teeth;       // k; the usual one when not given
  std::optional<double> pin_diameter;  // mm; 1.728 M when not given
};

struct Check {
  double base_diameter = 0;          // db = N M cos a, mm
  double base_pitch = 0;             // pb = pi M cos a, mm
  int span_teeth = 0;                // k
  double span = 0;                   // W(k), mm
  double span_contact_diameter = 0;  // where the calliper touches the flanks, mm
  bool span_on_flanks = false;       // that diameter lies between the base and the tip circle
  double pin_diameter = 0;           // mm
  double over_pins = 0;              // mm
  double pin_contact_diameter = 0;   // mm
  double chordal_thickness = 0;      // mm
  double chordal_height = 0;         // mm, from the table's addendum (DE - DP) / 2
  bool undercut = false;             // fewer than min_teeth
  int min_teeth = 0;                 // rack.h's min_teeth_without_undercut, 17 at 20°
};

// The check of `wheel` cut with `tooth` (the table's wheel: rack.h's kTableTooth), each figure
// by measures.h's formulas and sources. Refused: a tooth with a profile shift or a backlash,
// which the table's wheel has not (bad_request); a span k not from 1 to N - 1, a pin that is not
// a positive finite number or that does not touch the flanks between the base and the tip
// circle, too large before too small (out_of_range). Module 2, 20 teeth, pins of 3.5 mm:
// db 37.588 mm, W(3) 15.321 mm touching at 40.590 mm, 44.929 mm over the pins touching at
// 40.083 mm, chordal thickness 3.138 mm and height 1.762 mm, no undercut.
OrReason<Check> check_wheel(const Wheel& wheel, const ToothForm& tooth,
                            const CheckRequest& request);

}  // namespace ruota::workshop
