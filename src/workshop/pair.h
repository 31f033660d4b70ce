#pragma once
// Two wheels in mesh with profile shift: the working pressure angle and centre distance their
// shifts give, the shift sum a centre distance asks for, the tip shortening that keeps the
// clearance, and how a shift sum is shared. Lengths in mm, angles in radians, shifts in modules.
// Signs as ISO 21771 (external pairs); internal pairs as the KHK technical reference writes them,
// with x2 - x1 and z2 - z1. ruota's own sines only.
#include "workshop/rack.h"

namespace ruota::workshop {

struct PairTeeth {
  int wheel = 0, mate = 0;  // z1, z2 (z2 the ring's, for an internal pair)
  double module = 0;
  double pressure_angle = kPressure20;
  bool internal = false;
};

// a0 = m (z1 + z2) / 2, or m (z2 - z1) / 2 for a ring.
double reference_centre_distance(const PairTeeth& pair);

// inv aw = 2 tan a (x1 + x2) / (z1 + z2) + inv a (internal: (x2 - x1) / (z2 - z1)).
// KHK: m 3, z 12/24, x 0.6/0.36: 26.0886°; m 2, z 12/36, x 0.3/0: 21.787°.
double working_pressure_angle(const PairTeeth& pair, double shift1, double shift2);

// a = a0 cos a / cos aw. KHK: m 3, z 12/24, x 0.6/0.36: 56.4999 mm; m 2, z 12/36, x 0.3/0:
// 48.575 mm.
double working_centre_distance(const PairTeeth& pair, double shift1, double shift2);

// The shift sum (x1 + x2, or x2 - x1 for a ring) that sets the wheels `centres` apart:
// cos aw = a0 cos a / a, sum = (z1 + z2)(inv aw - inv a) / (2 tan a). bolsover.com: m 3,
// z 12/24 at 56.5 mm: 0.960 (aw 26.0888°). NaN where no working angle gives that distance.
double shift_sum_for_centre_distance(const PairTeeth& pair, double centres);

// The centre-distance factor y = (a - a0) / m and the tip shortening k = x1 + x2 - y (ISO
// 21771), which keeps the clearance at (hf* - ha*) m; m 2, z 12/36, x 0.3/0: y 0.2875. A ring's
// tips are not shortened (k = 0).
struct Shortening {
  double centre_factor = 0;  // y
  double tip = 0;            // k, in modules
};
Shortening tip_shortening(const PairTeeth& pair, double shift1, double shift2);

// Contact ratio with shift: [sqrt(ra1^2 - rb1^2) + sqrt(ra2^2 - rb2^2) - a sin aw] / (pi m cos
// a), a ring's term and a sin aw with the other sign (ISO 21771: z 19/104, m 4, x 0.5/0.15,
// k 0: 1.53632). A ring's tip inside its base circle has flanks from the base circle on.
double working_contact_ratio(const PairTeeth& pair, double tip_diameter1, double tip_diameter2,
                             double centres);

// How a shift sum is shared between the wheel and its mate (external pairs): so that the
// specific sliding at the two ends of the path of contact is the same, at each wheel's root
// (the classic rule of balanced specific sliding; specific sliding 1 - (z1/z2)(rho2/rho1), as
// the KHK technical reference gives it), each shift within -1 to +2 and the tips shortened by
// k. The wheel's share x1; NaN when no share within the range balances them.
double balanced_shift(const PairTeeth& pair, const BasicRack& rack, double shift_sum);

}  // namespace ruota::workshop
