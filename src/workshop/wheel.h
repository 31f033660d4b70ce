#pragma once
// The wheel of the results table as the workshop sees it: the stored floats of RUOTA widened to
// double, the tooth count an integer. Every workshop figure (identify, check, mate, outline)
// starts from one of these, so a wheel travels as one value, never as loose numbers; its tooth
// is the table's (rack.h's kTableTooth), whose tip and root these diameters are.
#include "gear/ruota.h"
#include "workshop/or_reason.h"

namespace ruota::workshop {

struct Wheel {
  int teeth = 0;                // N
  double module = 0;            // M, mm
  double pitch = 0;             // P, mm
  double pitch_diameter = 0;    // DP, mm
  double outside_diameter = 0;  // DE, mm: the table's tip, (N + 2) M - 0.3 M
  double root_diameter = 0;     // DI, mm
  double addendum() const { return (outside_diameter - pitch_diameter) / 2; }
};

// The wheel of `r`, in mm, or why it is none (no_wheel): the keys computed no wheel or did not
// reach the results table, N is not a whole number from kMinTeeth to kMaxTeeth (ranges.h), or
// M, P, DP, DE or DI is not a positive finite number. Menu 4's method 1 with M 3, N 20 gives
// 20 teeth, DP 60 mm, DE 65.1 mm, DI 52.98 mm.
OrReason<Wheel> wheel_of(const RUOTA& r);

}  // namespace ruota::workshop
