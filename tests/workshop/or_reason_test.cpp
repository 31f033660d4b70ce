// One value or one reason: the codes are spelt as the page reads them, a value and a reason
// each come back as given, and asking the wrong one is not quietly answered.
#include "workshop/or_reason.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

namespace ruota::workshop {
namespace {

TEST(OrReason, EveryCodeHasItsStableName) {
  const struct {
    Refusal code;
    const char* name;
  } cases[] = {
      {Refusal::no_wheel, "no_wheel"},       {Refusal::out_of_range, "out_of_range"},
      {Refusal::bad_request, "bad_request"}, {Refusal::no_outline, "no_outline"},
      {Refusal::too_large, "too_large"},     {Refusal::not_finite, "not_finite"},
  };
  std::set<std::string_view> names;
  for (const auto& c : cases) {
    EXPECT_EQ(refusal_code(c.code), c.name);
    names.insert(refusal_code(c.code));
  }
  EXPECT_EQ(names.size(), std::size(cases));
}

TEST(OrReason, HoldsAValueOrAReason) {
  const OrReason<std::string> value = std::string("44.929");
  ASSERT_TRUE(value);
  EXPECT_EQ(*value, "44.929");
  EXPECT_EQ(value->size(), 6u);
  EXPECT_THROW((void)value.reason(), std::bad_variant_access);

  const OrReason<std::string> none = refused(Refusal::out_of_range, "the module is below 0.01 mm");
  ASSERT_FALSE(none);
  EXPECT_EQ(none.reason(), (Reason{Refusal::out_of_range, "the module is below 0.01 mm"}));
  EXPECT_THROW((void)none.value(), std::bad_variant_access);
}

}  // namespace
}  // namespace ruota::workshop
