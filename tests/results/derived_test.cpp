// The derived quantities of the results table, bit for bit. The expected floats come from
// derived_expectations.py (exact fractions rounded to a 64-bit significand, then to float).
#include "results/derived.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

#include "support/same_float.h"

namespace ruota {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct DerivedCase {
  const char* what;
  float M, P, DP;
  float L, L1, L2, S, S1, S2, H, DI;
};

constexpr DerivedCase kDerivedCases[] = {
    {"module 3, 20 teeth", 0x1.8p+1f, 0x1.2d97c8p+3f, 0x1.ep+5f,  //
     0x1.2p+4f, 0x1.ep+4f, 0x1.68p+5f, 0x1.1e8364p+2f, 0x1.2d97c8p+2f, 0x1.e28c74p+1f, 0x1.8p+2f,
     0x1.a7d70ap+5f},
    {"float factors, not double", 0x1.a65604p+3f, 0x1.4bb3bp+5f, 0x1.db20c4p+6f,  //
     0x1.3cc084p+6f, 0x1.07f5c2p+7f, 0x1.8bf0a4p+7f, 0x1.3b1de6p+4f, 0x1.4bb3bp+4f, 0x1.095c8ep+4f,
     0x1.a65604p+4f, 0x1.5f984p+6f},
    {"negative root diameter", 0x1.4p+2f, 0x1.f6a7a2p+3f, 0x1p+0f,  //
     0x1.ep+4f, 0x1.9p+5f, 0x1.2cp+6f, 0x1.dd85a6p+2f, 0x1.f6a7a2p+2f, 0x1.921fb6p+2f, 0x1.4p+3f,
     -0x1.566666p+3f},
    {"large wheel", 0x1.34ap+10f, 0x1.e4c97cp+11f, 0x1.81cd66p+16f,  //
     0x1.cefp+12f, 0x1.81c8p+13f, 0x1.2156p+14f, 0x1.cc8c36p+10f, 0x1.e4c97cp+10f, 0x1.83d464p+10f,
     0x1.34ap+11f, 0x1.7684acp+16f},
};

// Each case also starts with the other base quantities set, which must stay as they are.
TEST(ResultsDerived, TableQuantitiesRoundOnceToFloatAndLeaveTheBaseOnesAlone) {
  for (const DerivedCase& c : kDerivedCases) {
    SCOPED_TRACE(c.what);
    RUOTA r;
    r.N = 20, r.M = c.M, r.P = c.P, r.DP = c.DP, r.DE = 65.1f, r.C = 0.9f;
    const RUOTA before = r;
    derive_table_quantities(r);
    testing::expect_same_floats({{"L", r.L, c.L},
                                 {"L1", r.L1, c.L1},
                                 {"L2", r.L2, c.L2},
                                 {"S", r.S, c.S},
                                 {"S1", r.S1, c.S1},
                                 {"S2", r.S2, c.S2},
                                 {"H", r.H, c.H},
                                 {"DI", r.DI, c.DI}});
    for (const auto& [name, field] : {std::pair{"N", &RUOTA::N},
                                      {"M", &RUOTA::M},
                                      {"P", &RUOTA::P},
                                      {"DP", &RUOTA::DP},
                                      {"DE", &RUOTA::DE},
                                      {"C", &RUOTA::C},
                                      {"T", &RUOTA::T}})
      EXPECT_SAME_FLOAT(r.*field, before.*field) << name;
  }
}

struct RevolutionsCase {
  const char* what;
  float DP;
  float T5, T9, T13;  // at 300000, 540000 and 780000 mm a minute
};

constexpr RevolutionsCase kRevolutionsCases[] = {
    {"pitch diameter 60", 0x1.ep+5f, 0x1.8de32ap+10f, 0x1.66194p+11f, 0x1.02a074p+12f},
    {"pitch diameter 118.782", 0x1.db20c4p+6f, 0x1.91f7a4p+9f, 0x1.69c546p+10f, 0x1.05475ep+11f},
    {"negative pitch diameter", -0x1.4p+1f, -0x1.2a6a6p+15f, -0x1.0c92fp+16f, -0x1.83f0bp+16f},
    {"beyond the float range", 0x1.1039d4p-123f, kInf, kInf, kInf},
    {"pitch diameter zero", 0.0f, kInf, kInf, kInf},
};

TEST(ResultsDerived, RevolutionsPerMinuteForEachSpeed) {
  for (const RevolutionsCase& c : kRevolutionsCases) {
    SCOPED_TRACE(c.what);
    RUOTA r;
    r.DP = c.DP;
    derive_revolutions(r, 300000.0);
    EXPECT_SAME_FLOAT(r.T, c.T5);
    derive_revolutions(r, 540000.0);
    EXPECT_SAME_FLOAT(r.T, c.T9);
    derive_revolutions(r, 780000.0);
    EXPECT_SAME_FLOAT(r.T, c.T13);
  }
}

}  // namespace
}  // namespace ruota
