#pragma once
// The wheel of `teeth` teeth of module `module` as the results table stores it and the workshop
// receives it: the table's own formulas, then the workshop's widening to double.
#include <gtest/gtest.h>

#include "results/mate_table.h"
#include "workshop/wheel.h"

namespace ruota {

inline Wheel table_wheel(int teeth, float module) {
  const WheelOrReason got = whole_wheel(mate_table_wheel(module, teeth, false));
  EXPECT_TRUE(got.wheel) << got.reason;
  return got.wheel.value_or(Wheel{});
}

}  // namespace ruota
