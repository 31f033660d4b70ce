// The workshop's answers at the ends of its ranges: a module from 0.01 (as typed) to 1000 mm, a
// measured length up to 1000000 mm; beyond them one line of refusal, and within them no figure
// that is not a finite number, in the text or in the JSON.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "results/mate_table.h"
#include "script/report_text.h"
#include "script/workshop_report.h"

namespace ruota {
namespace {

using Kind = WorkshopRequest::Kind;

WorkshopRequest identify(int teeth, double outside, bool odd = false) {
  WorkshopRequest r;
  r.teeth = teeth;
  r.outside = outside;
  r.odd = odd;
  return r;
}

WorkshopRequest spans(double length, double next_length) {
  WorkshopRequest r = identify(40, 16.74);
  r.span_teeth = 4;
  r.span_length = length;
  r.next_span_length = next_length;
  return r;
}

WorkshopRequest check() {
  WorkshopRequest r;
  r.kind = Kind::check;
  return r;
}

WorkshopRequest mate(int teeth) {
  WorkshopRequest r;
  r.kind = Kind::mate;
  r.mate_teeth = teeth;
  return r;
}

struct Case {
  const char* name;
  WorkshopRequest request;
  float module = 0;  // of the table's wheel, for --check and --mate
  int teeth = 20;
  const char* refused = nullptr;  // what the refusal says, or answered
};

workshop::OrReason<std::string> answer_of(const Case& c, bool json) {
  if (c.request.kind == Kind::identify) return identify_answer(c.request, json);
  const RUOTA table = mate_table_wheel(c.module, c.teeth, false);
  return wheel_answer(c.request, {}, &table, json);
}

TEST(WorkshopAnswer, RefusesBeyondItsRangesAndAnswersFinitelyWithin) {
  const Case cases[] = {
      {"the largest double, read across an odd count", identify(5, DBL_MAX, true), 0, 0,
       "the outside diameter must be a positive number of mm up to 1000000"},
      {"a diameter of 1e308", identify(20, 1e308), 0, 0, "the outside diameter must be"},
      {"a diameter just over a kilometre", identify(20, 1000000.1), 0, 0,
       "the outside diameter must be"},
      {"a span of 1e300", spans(4.326, 1e300), 0, 0, "a span must be"},
      {"a diameter of a kilometre", identify(20, 1000000)},
      {"a kilometre read across an odd count", identify(5, 1000000, true)},
      {"the smallest diameter", identify(5, DBL_TRUE_MIN)},
      {"a mate of module 1e35", mate(10000), 1e35f, 20, "the module is above 1000 mm"},
      {"a mate of module 1e-45", mate(40), 1e-45f, 20, "the module is below 0.01 mm"},
      {"a check of module 1e-30", check(), 1e-30f, 20, "the module is below 0.01 mm"},
      {"a module just under 0.01", check(), 0.0099999f, 20, "the module is below 0.01 mm"},
      {"a module just over 1000", check(), 1000.0001f, 20, "the module is above 1000 mm"},
      {"the module typed as 0.01", check(), 0.01f},
      {"a mate of the module typed as 0.01", mate(10000), 0.01f, 5},
      {"the largest mate of the largest module", mate(10000), 1000, 10000},
      {"a check of the largest wheel", check(), 1000, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool json : {false, true}) {
      const workshop::OrReason<std::string> a = answer_of(c, json);
      if (c.refused) {
        ASSERT_FALSE(a) << *a;
        EXPECT_NE(a.reason().text.find(c.refused), std::string::npos) << a.reason().text;
        EXPECT_EQ(a.reason().code, workshop::Refusal::out_of_range) << a.reason().text;
        continue;
      }
      ASSERT_TRUE(a) << a.reason().text;
      for (const char* not_finite : {"inf", "nan"})
        EXPECT_EQ(a->find(not_finite), std::string::npos) << *a;
    }
  }
}

// The page acts on the code, not on the English: each kind of refusal comes with its own.
TEST(WorkshopAnswer, RefusesWithTheCodeOfWhatIsWrong) {
  using workshop::Refusal;
  WorkshopRequest ring = mate(20);
  ring.internal = true;
  RUOTA not_at_table = mate_table_wheel(2, 20, false);
  not_at_table.DI = not_at_table.H = 0;
  RUOTA fraction = mate_table_wheel(2, 20, false);
  fraction.N = 20.5f;
  const struct {
    const char* name;
    WorkshopRequest request;
    RUOTA table;
    Refusal code;
  } cases[] = {
      {"no calculation", check(), RUOTA{}, Refusal::no_wheel},
      {"keys that stop before the table", mate(40), not_at_table, Refusal::no_wheel},
      {"a fraction of a tooth", check(), fraction, Refusal::no_wheel},
      {"a module of 2000 mm", check(), mate_table_wheel(2000, 20, false), Refusal::out_of_range},
      {"a mate of 4 teeth", mate(4), mate_table_wheel(2, 20, false), Refusal::out_of_range},
      {"a ring as small as its pinion", ring, mate_table_wheel(2, 20, false), Refusal::bad_request},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const workshop::OrReason<std::string> a = wheel_answer(c.request, {}, &c.table, true);
    ASSERT_FALSE(a) << *a;
    EXPECT_EQ(a.reason().code, c.code) << a.reason().text;
  }
  const workshop::OrReason<std::string> odd = identify_answer(identify(20, 44, true), false);
  ASSERT_FALSE(odd);
  EXPECT_EQ(odd.reason().code, Refusal::bad_request);
}

// A figure that is not finite refuses the text as well as the JSON, and neither is made.
TEST(WorkshopAnswer, AFigureThatIsNotFiniteRefusesBoth) {
  for (const bool json : {false, true}) {
    json::Text figures;
    {
      json::Object o(figures);
      o.number("span", INFINITY);
    }
    bool text_made = false;
    const workshop::OrReason<std::string> a = finished_answer(figures, json, [&] {
      text_made = true;
      return std::string("QUOTA\n");
    });
    ASSERT_FALSE(a) << *a;
    EXPECT_EQ(a.reason(), (workshop::Reason{workshop::Refusal::not_finite,
                                            "a figure of the answer is not a finite number"}));
    EXPECT_FALSE(text_made);
  }
  json::Text figures;
  json::Object(figures).number("span", 15.321);
  EXPECT_EQ(finished_answer(figures, true, [] { return std::string(); }).value(),
            "{\"span\":15.321}\n");
}

}  // namespace
}  // namespace ruota
