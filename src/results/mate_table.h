#pragma once
// The results table's formulas for the workshop's mate: the second wheel's stored quantities and
// the table's speed rows of the first.
#include <array>

#include "gear/ruota.h"
#include "workshop/mate.h"

namespace ruota {

// The wheel of `teeth` teeth of module `module` as menu 4's method 1 and the table compute it
// (C, P, DP, DE, then H and DI). A ring's tip is inside its pitch circle and its root outside,
// the same depths turned round: DE = (N - 2) M + C, DI = DP + 2.34 M.
RUOTA mate_table_wheel(float module, int teeth, bool ring);

// The revolutions of the table's wheel `r` on each speed row, as the table computes them.
std::array<workshop::TableRevolutions, 3> table_revolutions(const RUOTA& r);

}  // namespace ruota
