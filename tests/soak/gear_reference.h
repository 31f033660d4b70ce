#pragma once
// The gear formulas written out again, independently of the screens, for the key monkey to
// check every results table against: the seventeen methods by screen and key, the base
// quantities from the two values typed, the derived quantities of the table.
#include <optional>

#include "gear/ruota.h"

namespace ruota::soak {

enum class Field { N, M, P, DP, DE };

struct Method {
  Field first, second;  // in the order they are asked
};

// The method behind a key of a calculation screen (screen 1 to 5 of the main menu); none for a
// key the screen does not offer.
std::optional<Method> method_of(int screen, int key);

float& field(RUOTA& r, Field f);

// RUOTA after the method: the two values typed and the four base quantities computed.
RUOTA base_quantities(Method method, float first, float second);

// The quantities the results table derives and leaves in RUOTA (T from the last speed row).
RUOTA with_derived_quantities(RUOTA r);

// Same value, NaNs alike and signed zeros told apart.
bool same(float a, float b);

}  // namespace ruota::soak
