// The key monkey: a seeded stream of keys of every kind through the whole program, with its
// invariants checked after every key. RUOTA_SOAK_KEYS sets the number of keys (make soak types
// ten million), RUOTA_SOAK_SEED replays the stream a failure names.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "soak/monkey.h"

namespace ruota::soak {
namespace {

long long from_environment(const char* name, long long otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoll(text) : otherwise;
}

TEST(SoakKeyMonkey, InvariantsHoldAfterEveryKey) {
  const auto seed = std::uint64_t(from_environment("RUOTA_SOAK_SEED", 20261222));
  const long keys = long(from_environment("RUOTA_SOAK_KEYS", 100'000));
  const MonkeyReport report = run_key_monkey(seed, keys);
  ASSERT_TRUE(report.failure.empty()) << report.failure;
  EXPECT_EQ(report.keys, keys);
  std::printf(
      "%ld keys in %ld runs; checked %ld main menus, %ld results tables, %ld of them "
      "against the values typed\n",
      report.keys, report.runs, report.main_menus, report.tables, report.calculations);
  // The stream must reach every part it checks, or it checks nothing.
  EXPECT_GT(report.runs, keys / 2000);
  EXPECT_GT(report.main_menus, keys / 100);
  EXPECT_GT(report.calculations, keys / 1000);
  EXPECT_GT(report.tables, report.calculations);
}

// The monkey itself: each sabotage breaks one invariant, and the monkey must say which.
struct SabotageCase {
  const char* name;
  Sabotage sabotage;
  const char* reported;
};

class SoakKeyMonkeyCatches : public ::testing::TestWithParam<SabotageCase> {};

void PrintTo(const SabotageCase& c, std::ostream* out) {
  *out << c.name;
}
std::string case_name(const ::testing::TestParamInfo<SabotageCase>& c) {
  return c.param.name;
}

TEST_P(SoakKeyMonkeyCatches, TheBrokenInvariant) {
  const MonkeyReport report = run_key_monkey(7, 20'000, GetParam().sabotage);
  EXPECT_NE(report.failure.find(GetParam().reported), std::string::npos) << report.failure;
  EXPECT_NE(report.failure.find("RUOTA_SOAK_SEED=7"), std::string::npos);
  if (std::getenv("RUOTA_SOAK_SHOW")) std::printf("%s\n", report.failure.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Soak, SoakKeyMonkeyCatches,
    ::testing::Values(SabotageCase{"FieldLeftSet", [](Console&, RUOTA& r) { r.X = 1; },
                                   "a field of RUOTA is not 0 or empty on the main menu"},
                      SabotageCase{
                          "FrameOverwritten",
                          [](Console& con, RUOTA&) {
                            if (con.display().mode != ScreenMode::graphics) return;
                            con.POSIZIONA(2, 40);
                            con.SCRIVI_RIGA("x");
                          },
                          "the title frame (rows 1-5) or the command bar (row 58) changed"},
                      SabotageCase{"TableValueChanged",
                                   [](Console&, RUOTA& r) {
                                     if (!r.FORMAT.empty()) r.H += 1;
                                   },
                                   "a derived quantity of the results table is wrong"}),
    case_name);

}  // namespace
}  // namespace ruota::soak
