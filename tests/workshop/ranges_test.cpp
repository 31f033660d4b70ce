// The ranges' one rule: each check names what is out of range in the words every message uses,
// and takes the ends of the range.
#include "workshop/ranges.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruota::workshop {
namespace {

TEST(Ranges, SayWhatIsOutOfRangeAndTakeTheEnds) {
  const std::string teeth = "the number of teeth must be a whole number from 5 to 10000";
  const std::string reading = "a span must be a positive number of mm up to 1000000";
  const struct {
    const char* name;
    std::optional<Reason> got;
    const char* says;  // nullptr: within the range
  } cases[] = {
      {"4 teeth", teeth_out_of_range("the number of teeth", 4), teeth.c_str()},
      {"5 teeth", teeth_out_of_range("the number of teeth", 5), nullptr},
      {"10000 teeth", teeth_out_of_range("the number of teeth", 10000), nullptr},
      {"10001 teeth", teeth_out_of_range("the number of teeth", 10001), teeth.c_str()},
      {"a module typed as 0.01", module_out_of_range(0.01f), nullptr},
      {"a module just under it", module_out_of_range(0.0099999f), "the module is below 0.01 mm"},
      {"a module of 1000 mm", module_out_of_range(1000), nullptr},
      {"a module over it", module_out_of_range(1000.0001), "the module is above 1000 mm"},
      {"a module that is not a number", module_out_of_range(std::nan("")),
       "the module is below 0.01 mm"},
      {"a span of a kilometre", reading_out_of_range("a span", 1e6), nullptr},
      {"a span of 1e300", reading_out_of_range("a span", 1e300), reading.c_str()},
      {"a span of 0", reading_out_of_range("a span", 0), reading.c_str()},
      {"an infinite span", reading_out_of_range("a span", INFINITY), reading.c_str()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.says) {
      EXPECT_FALSE(c.got) << c.got->text;
      continue;
    }
    ASSERT_TRUE(c.got);
    EXPECT_EQ(c.got->text, c.says);
    EXPECT_EQ(c.got->code, Refusal::out_of_range);
  }
  EXPECT_TRUE(positive_finite(1e-300));
  for (const double v : {0.0, -1.0, double{INFINITY}, std::nan("")})
    EXPECT_FALSE(positive_finite(v)) << v;
}

}  // namespace
}  // namespace ruota::workshop
