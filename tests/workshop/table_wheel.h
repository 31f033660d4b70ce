#pragma once
// The wheel of `teeth` teeth of module `module` as the results table stores it and the workshop
// receives it: the table's own formulas, then the workshop's widening to double.
#include <gtest/gtest.h>

#include "results/mate_table.h"
#include "workshop/wheel.h"

namespace ruota::workshop {

inline Wheel table_wheel(int teeth, float module) {
  const OrReason<Wheel> got = wheel_of(mate_table_wheel(module, teeth, false));
  EXPECT_TRUE(got) << (got ? "" : got.reason().text);
  return got ? *got : Wheel{};
}

}  // namespace ruota::workshop
