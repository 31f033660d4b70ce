#pragma once
// The quantities the results table derives from the base quantities of RUOTA.
#include "gear/ruota.h"

namespace ruota {

// L, L1, L2, S, S1, S2, H and DI from M, P and DP, in that order; nothing is validated.
void derive_table_quantities(RUOTA& r);

// T: the revolutions per minute at which the pitch circle runs `mm_per_minute` millimetres a
// minute. A pitch diameter of zero gives an infinite T, which the formatter shows as such.
void derive_revolutions(RUOTA& r, double mm_per_minute);

}  // namespace ruota
