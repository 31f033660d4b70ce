#pragma once
// The results table's formulas for the workshop's mate: the second wheel's stored quantities and
// the table's speed rows of the first, in float by the table's own arithmetic.
#include <array>

#include "gear/ruota.h"

namespace ruota {

// The wheel of `teeth` teeth of module `module` as menu 4's method 1 and the table compute it
// (C, P, DP, DE, then H and DI). A ring's tip is inside its pitch circle and its root outside,
// the same depths turned round: DE = (N - 2) M + C, DI = DP + 2 hf* M with the table's rack's
// dedendum (workshop/rack.h: 2.34 M).
RUOTA mate_table_wheel(float module, int teeth, bool ring);

// A speed row of the results table with the revolutions of the table's wheel on it.
struct TableRevolutions {
  const char* pairing = "";
  int metres_per_second = 0;
  float wheel_rpm = 0;  // T, bit for bit the table's
};

// The revolutions of the table's wheel `r` on each speed row, as the table computes them.
std::array<TableRevolutions, 3> table_revolutions(const RUOTA& r);

}  // namespace ruota
