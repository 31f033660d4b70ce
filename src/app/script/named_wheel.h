#pragma once
// The wheel a command line names, cut with the tooth it asks: the wheel of --teeth and --module
// (or --diametral-pitch), or the wheel the KEYS computed, of which only N and M are taken from
// the results table. Either way its tip and root are its tooth's (workshop/wheel.h's
// wheel_cut), ISO 53 profile A at 20° unless --rack, --alpha or --shift say otherwise.
#include "gear/ruota.h"
#include "script/wheel_options.h"
#include "workshop/or_reason.h"
#include "workshop/wheel.h"

namespace ruota {

struct NamedWheel {
  workshop::Wheel wheel;
  workshop::ToothForm tooth;
  bool shift_given = false;  // --shift named the shift: a pair at a --centre keeps it
  // The same count and module as the results table computes them: its speed rows are the
  // wheel's revolutions (the run's own table, for KEYS).
  RUOTA table;
};

// The wheel `options` name, or with no --teeth the wheel of `table` (none: no run, no wheel),
// its tooth thinner by `backlash` mm. Refused: no_wheel as wheel_of() refuses the table's,
// out_of_range for a module or a shift beyond the workshop's ranges (workshop/ranges.h).
workshop::OrReason<NamedWheel> named_wheel(const WheelOptions& options, const RUOTA* table,
                                           double backlash = 0);

}  // namespace ruota
