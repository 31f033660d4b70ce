#pragma once
// A wheel as the workshop sees it: its tooth count, module, pitch and its pitch, tip and root
// diameters. Every workshop figure (identify, check, mate, outline) starts from one of these, so
// a wheel travels as one value, never as loose numbers. wheel_of() gives the results table's
// (the stored floats of RUOTA widened to double, the tip and root those of the table's tooth,
// rack.h's kTableTooth); wheel_cut() the wheel of a count and a module cut with any tooth.
#include "gear/ruota.h"
#include "workshop/or_reason.h"
#include "workshop/rack.h"

namespace ruota::workshop {

struct Wheel {
  int teeth = 0;                // N
  double module = 0;            // M, mm
  double pitch = 0;             // P, mm
  double pitch_diameter = 0;    // DP, mm
  double outside_diameter = 0;  // DE, mm: the tip (the table's: (N + 2) M - 0.3 M)
  double root_diameter = 0;     // DI, mm: the root
  double addendum() const { return (outside_diameter - pitch_diameter) / 2; }
};

// The wheel of `r`, in mm, or why it is none (no_wheel): the keys computed no wheel or did not
// reach the results table, N is not a whole number from kMinTeeth to kMaxTeeth (ranges.h), or
// M, P, DP, DE or DI is not a positive finite number. Menu 4's method 1 with M 3, N 20 gives
// 20 teeth, DP 60 mm, DE 65.1 mm, DI 52.98 mm.
OrReason<Wheel> wheel_of(const RUOTA& r);

// The wheel of `teeth` teeth of `module` mm cut with `tooth`, in double: its pitch pi m, its
// pitch diameter z m, its tip and root tooth_sizes.h's for a wheel alone, d + 2m(ha* + x) and
// d - 2m(hf* - x). Refused (out_of_range): teeth or a module beyond ranges.h's, a module or a
// shift that is not a finite number within them, a backlash that is not a finite number from 0,
// a tip on or inside the base circle (the table's rack at 14.5° on 5 teeth shifted by -1).
// ISO's rack, m 2, z 12, x 0.3: pitch 6.283 mm, tip 29.2 mm, root 20.2 mm.
OrReason<Wheel> wheel_cut(int teeth, double module, const ToothForm& tooth);

}  // namespace ruota::workshop
