// The seventeen calculation methods, bit for bit.
//
// Every expected float below comes from tests/gear/exact_reference.py, not from this code: it
// redoes each formula in exact rational arithmetic, rounds each operation to a 64-bit
// significand (ties to even) and each stored result to float, with pi the double nearest to
// 3.141592653589 and 0.3 the float nearest to 0.3. It first checks itself against the documented
// edge cases (module 3 and 20 teeth, outside diameter 65.1 and module 3, ...), then prints the
// table kPairs below.
//
// Besides those cases each pair of entered values gets inputs on which a faulty evaluation gives
// other floats; the comment on each row names the faults it catches, as the script computes
// them:
// - double intermediates: an expression left in double, e.g. by a missing ext() next to kProgramPi;
// - float intermediates;
// - full pi instead of 3.141592653589; 0.3 as a double instead of a float;
// - fields kept unrounded from one formula to the next;
// - regrouped: DP x (pi / P), (DE / M + C / M) - 2, P x (1 / pi), N x M + 2 x M - C;
// - distributed: DP / P x pi, (DE / M + C / M) - 2, and C taken again as 0.3 x M inside DE.
// A search over every float significand found no input on which double intermediates change
// P = M x pi or M = P / pi, so only N from DE and N from DP and P have cases for that fault.
// Extreme inputs end each group: they leave the float range, or make the module come out as 0.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "gear/methods.h"
#include "support/same_float.h"

namespace ruota {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Case {
  float first, second;
  float N, M, P, DP, DE, C;  // after the method
};

struct Pair {
  Quantity first, second;
  float RUOTA::*first_field;
  float RUOTA::*second_field;
  std::vector<std::pair<Quantity, char>> methods;  // every method that enters this pair
  std::vector<Case> cases;
};

// clang-format off
const std::vector<Pair> kPairs = {
    {Quantity::M, Quantity::N, &RUOTA::M, &RUOTA::N,
     {{Quantity::P, '1'}, {Quantity::DE, '1'}, {Quantity::DP, '1'}},
     {
      {3.0f, 20.0f, 0x1.4p+4f, 0x1.8p+1f, 0x1.2d97c8p+3f, 0x1.ep+5f, 0x1.046666p+6f, 0x1.cccccep-1f},  // catches: 0.3 as double
      {2.5f, 20.5f, 0x1.48p+4f, 0x1.4p+1f, 0x1.f6a7a2p+2f, 0x1.9ap+5f, 0x1.bcp+5f, 0x1.8p-1f},  // the documented fraction
      {16.05f, 132.2f, 0x1.086666p+7f, 0x1.00ccccp+4f, 0x1.936166p+5f, 0x1.0939eap+11f, 0x1.0ca308p+11f, 0x1.3428f6p+2f},  // catches: 0.3 as double, distributed, fields kept unrounded, float intermediates
      {5.1f, 6.58f, 0x1.a51eb8p+2f, 0x1.466666p+2f, 0x1.005a9cp+4f, 0x1.0c76c8p+5f, 0x1.51d2fp+5f, 0x1.87ae16p+0f},  // catches: 0.3 as double, distributed, fields kept unrounded, float intermediates
      {0x1.0124eap+1f, 20.0f, 0x1.4p+4f, 0x1.0124eap+1f, 0x1.93ebdp+2f, 0x1.416e24p+5f, 0x1.5cc076p+5f, 0x1.3492b4p-1f},  // catches: 0.3 as double, float intermediates, full pi
      {3e38f, 3e38f, 0x1.c363ccp+127f, 0x1.c363ccp+127f, kInf, kInf, kInf, 0x1.0ed57cp+126f},  // catches: 0.3 as double
     }},
    {Quantity::DP, Quantity::P, &RUOTA::DP, &RUOTA::P,
     {{Quantity::N, '1'}},
     {
      {60.0f, 9.424778f, 0x1.4p+4f, 0x1.8p+1f, 0x1.2d97c8p+3f, 0x1.ep+5f, 0x1.046666p+6f, 0x1.cccccep-1f},  // catches: 0.3 as double
      {85.8122177f, 8.57372856f, 0x1.f7181ap+4f, 0x1.5d533cp+1f, 0x1.125bfcp+3f, 0x1.573fb6p+6f, 0x1.69ce8ap+6f, 0x1.a330bp-1f},  // catches: 0.3 as double, double intermediates, fields kept unrounded, float intermediates
      {192.4f, 1406.0f, 0x1.b83844p-2f, 0x1.bf8b3p+8f, 0x1.5f8p+10f, 0x1.80ccccp+7f, 0x1.dc9cb4p+9f, 0x1.0c86b8p+7f},  // catches: 0.3 as double, distributed, fields kept unrounded, float intermediates
      {60.0f, 0x1.006d32p+3f, 0x1.785d3p+4f, 0x1.467e1p+1f, 0x1.006d32p+3f, 0x1.ep+5f, 0x1.01584cp+6f, 0x1.87ca7ap-1f},  // catches: float intermediates, full pi
      {3e38f, 1e-30f, kInf, 0x1.9d309ap-102f, 0x1.4484cp-100f, 0x1.c363ccp+127f, kInf, 0x1.efd3eep-104f},  // catches: 0.3 as double, fields kept unrounded
     }},
    {Quantity::DP, Quantity::M, &RUOTA::DP, &RUOTA::M,
     {{Quantity::N, '2'}, {Quantity::DE, '3'}},
     {
      {100.0f, 3.0f, 0x1.0aaaaap+5f, 0x1.8p+1f, 0x1.2d97c8p+3f, 0x1.9p+6f, 0x1.a46666p+6f, 0x1.cccccep-1f},  // catches: 0.3 as double
      {120.8f, 41.6f, 0x1.73b13cp+1f, 0x1.4cccccp+5f, 0x1.056168p+7f, 0x1.e33334p+6f, 0x1.7f0a3cp+7f, 0x1.8f5c2ap+3f},  // catches: 0.3 as double, distributed, fields kept unrounded, float intermediates
      {9.88f, 1971.0f, 0x1.4882e2p-8f, 0x1.eccp+10f, 0x1.830144p+12f, 0x1.3c28f6p+3f, 0x1.a4128ep+11f, 0x1.27a668p+9f},  // catches: 0.3 as double, distributed, fields kept unrounded, float intermediates
      {50.0f, 0x1.0124eap+1f, 0x1.8e385cp+4f, 0x1.0124eap+1f, 0x1.93ebdp+2f, 0x1.9p+5f, 0x1.ab5252p+5f, 0x1.3492b4p-1f},  // catches: 0.3 as double, float intermediates, full pi
      {3e38f, 1e-30f, kInf, 0x1.4484cp-100f, 0x1.fdc0a8p-99f, 0x1.c363ccp+127f, kInf, 0x1.856c1ap-102f},  // catches: fields kept unrounded
     }},
    {Quantity::DE, Quantity::M, &RUOTA::DE, &RUOTA::M,
     {{Quantity::N, '3'}, {Quantity::P, '3'}, {Quantity::DP, '2'}},
     {
      {65.1f, 3.0f, 0x1.4p+4f, 0x1.8p+1f, 0x1.2d97c8p+3f, 0x1.ep+5f, 0x1.046666p+6f, 0x1.cccccep-1f},  // catches: 0.3 as double
      {100.0f, 3.0f, 0x1.fa2222p+4f, 0x1.8p+1f, 0x1.2d97c8p+3f, 0x1.7b999ap+6f, 0x1.9p+6f, 0x1.cccccep-1f},  // catches: 0.3 as double, float intermediates
      {8.5f, 5.0f, 0x0p+0f, 0x1.4p+2f, 0x1.f6a7a2p+3f, 0x0p+0f, 0x1.1p+3f, 0x1.8p+0f},  // catches: fields kept unrounded
      {178.5f, 105.0f, 0x1.381382p-26f, 0x1.a4p+6f, 0x1.49de02p+8f, 0x1p-19f, 0x1.65p+7f, 0x1.f80002p+4f},  // catches: 0.3 as double, double intermediates, fields kept unrounded, float intermediates
      {240.284561f, 141.343861f, 0x1.cfa9e2p-25f, 0x1.1ab00ep+7f, 0x1.bc0b7ap+8f, 0x1p-17f, 0x1.e091b2p+7f, 0x1.5339acp+5f},  // catches: 0.3 as double, distributed, double intermediates, fields kept unrounded, float intermediates, regrouped
      {173.2f, 94.6f, 0x1.0c03e8p-3f, 0x1.7a6666p+6f, 0x1.2931d6p+8f, 0x1.8c28f8p+3f, 0x1.5a6666p+7f, 0x1.c6147cp+4f},  // catches: 0.3 as double, fields kept unrounded, float intermediates
      {10.0f, 0x1.0124eap+1f, 0x1.a38d6p+1f, 0x1.0124eap+1f, 0x1.93ebdp+2f, 0x1.a56d6cp+2f, 0x1.4p+3f, 0x1.3492b4p-1f},  // catches: 0.3 as double, full pi
      {3e38f, 1e-30f, kInf, 0x1.4484cp-100f, 0x1.fdc0a8p-99f, kInf, 0x1.c363ccp+127f, 0x1.856c1ap-102f},  // catches: fields kept unrounded
     }},
    {Quantity::DE, Quantity::P, &RUOTA::DE, &RUOTA::P,
     {{Quantity::N, '4'}, {Quantity::M, '3'}},
     {
      {100.0f, 9.424778f, 0x1.fa2222p+4f, 0x1.8p+1f, 0x1.2d97c8p+3f, 0x1.7b999ap+6f, 0x1.9p+6f, 0x1.cccccep-1f},  // catches: 0.3 as double, float intermediates
      {65.1f, 9.424778f, 0x1.4p+4f, 0x1.8p+1f, 0x1.2d97c8p+3f, 0x1.ep+5f, 0x1.046666p+6f, 0x1.cccccep-1f},  // catches: 0.3 as double
      {84.562f, 156.27f, 0x1.27ecdep-19f, 0x1.8df034p+5f, 0x1.388a3ep+7f, 0x1.cbfffep-14f, 0x1.523f7cp+6f, 0x1.dd86a6p+3f},  // catches: 0.3 as double, double intermediates, fields kept unrounded, float intermediates
      {4.82650137f, 8.91935783f, -0x1.ce1d72p-21f, 0x1.6b6848p+1f, 0x1.1d6b62p+3f, -0x1.48p-19f, 0x1.34e566p+2f, 0x1.b416bep-1f},  // catches: 0.3 as double, distributed, double intermediates, fields kept unrounded, float intermediates, regrouped
      {126.9f, 264.0f, -0x1.84e6eap-3f, 0x1.5022ap+6f, 0x1.08p+8f, -0x1.fea3acp+3f, 0x1.fb999ap+6f, 0x1.935cc2p+4f},  // catches: 0.3 as double, fields kept unrounded, float intermediates
      {30.0f, 0x1.006d32p+3f, 0x1.41f6cap+3f, 0x1.467e1p+1f, 0x1.006d32p+3f, 0x1.9a9edp+4f, 0x1.ep+4f, 0x1.87ca7ap-1f},  // catches: full pi
      {100.0f, 0x1p-149f, kInf, 0x0p+0f, 0x1p-149f, kNaN, 0x1.9p+6f, 0x0p+0f},  // catches: distributed, fields kept unrounded, regrouped
     }},
    {Quantity::P, Quantity::N, &RUOTA::P, &RUOTA::N,
     {{Quantity::M, '1'}, {Quantity::DE, '4'}, {Quantity::DP, '3'}},
     {
      {9.424778f, 20.0f, 0x1.4p+4f, 0x1.8p+1f, 0x1.2d97c8p+3f, 0x1.ep+5f, 0x1.046666p+6f, 0x1.cccccep-1f},  // catches: 0.3 as double
      {101.0f, 1.13f, 0x1.2147aep+0f, 0x1.0131c4p+5f, 0x1.94p+6f, 0x1.22a132p+5f, 0x1.6bee18p+6f, 0x1.34a22p+3f},  // catches: 0.3 as double, distributed, fields kept unrounded, float intermediates
      {876.0f, 1.15f, 0x1.266666p+0f, 0x1.16d6e6p+8f, 0x1.b6p+9f, 0x1.40aa54p+8f, 0x1.8d58ap+9f, 0x1.4e9b7cp+6f},  // catches: 0.3 as double, distributed, fields kept unrounded, float intermediates
      {0x1.006d32p+3f, 20.0f, 0x1.4p+4f, 0x1.467e1p+1f, 0x1.006d32p+3f, 0x1.981d94p+5f, 0x1.bace2cp+5f, 0x1.87ca7ap-1f},  // catches: fields kept unrounded, full pi
      {3e38f, 3e38f, 0x1.c363ccp+127f, 0x1.1f5d1ap+126f, 0x1.c363ccp+127f, kInf, kInf, 0x1.58d62p+124f},  // catches: fields kept unrounded
     }},
    {Quantity::DP, Quantity::N, &RUOTA::DP, &RUOTA::N,
     {{Quantity::M, '2'}, {Quantity::P, '2'}, {Quantity::DE, '2'}},
     {
      {60.0f, 20.0f, 0x1.4p+4f, 0x1.8p+1f, 0x1.2d97c8p+3f, 0x1.ep+5f, 0x1.046666p+6f, 0x1.cccccep-1f},  // catches: 0.3 as double
      {1305.0f, 15.52f, 0x1.f0a3d8p+3f, 0x1.505718p+6f, 0x1.082936p+8f, 0x1.464p+10f, 0x1.69fc74p+10f, 0x1.939bb8p+4f},  // catches: 0.3 as double, distributed, fields kept unrounded, float intermediates
      {0x1.0124eap+3f, 4.0f, 0x1p+2f, 0x1.0124eap+1f, 0x1.93ebdp+2f, 0x1.0124eap+3f, 0x1.6e6e34p+3f, 0x1.3492b4p-1f},  // catches: 0.3 as double, full pi
      {0x1p-149f, 3e38f, 0x1.c363ccp+127f, 0x0p+0f, 0x0p+0f, 0x1p-149f, 0x0p+0f, 0x0p+0f},  // catches: fields kept unrounded
     }},
};
// clang-format on

// Every field starts at a value no formula should meet, so a formula that reads a field before
// its method has written it gives a wrong result at once.
constexpr float kUnwritten = -777.25f;

RUOTA unwritten() {
  RUOTA r;
  for (float* f : {&r.N,    &r.M,    &r.P,    &r.DP,   &r.DE,   &r.C,    &r.H,    &r.DI,  &r.L,
                   &r.L1,   &r.L2,   &r.S,    &r.S1,   &r.S2,   &r.T,    &r.X,    &r.Y,   &r.ANG,
                   &r.ANG1, &r.ANG2, &r.ANG3, &r.ANG4, &r.ANG5, &r.ANG6, &r.ANG7, &r.ANG8})
    *f = kUnwritten;
  return r;
}

std::string name(Quantity computed, char key) {
  constexpr const char* kNames[] = {"N", "M", "P", "DP", "DE"};
  return std::string(kNames[static_cast<int>(computed)]) + " key " + key;
}

TEST(GearFormulas, EveryMethodGivesTheExpectedFloats) {
  int methods = 0;
  for (const Pair& pair : kPairs) {
    for (const auto& [computed, key] : pair.methods) {
      ++methods;
      const Method* method = method_of(computed, key);
      ASSERT_NE(method, nullptr) << name(computed, key);
      EXPECT_EQ(method->first, pair.first) << name(computed, key);
      EXPECT_EQ(method->second, pair.second) << name(computed, key);
      for (const Case& c : pair.cases) {
        SCOPED_TRACE(name(computed, key) + ", entered " + testing::hex_float(c.first) + " and " +
                     testing::hex_float(c.second));
        RUOTA r = unwritten();
        r.*pair.first_field = c.first;
        r.*pair.second_field = c.second;
        run_formulas(*method, r);
        testing::expect_same_floats({{"N", r.N, c.N},
                                     {"M", r.M, c.M},
                                     {"P", r.P, c.P},
                                     {"DP", r.DP, c.DP},
                                     {"DE", r.DE, c.DE},
                                     {"C", r.C, c.C}});
        // The entered values stay as typed, and nothing beyond the base quantities is touched.
        EXPECT_SAME_FLOAT(r.*pair.first_field, c.first);
        EXPECT_SAME_FLOAT(r.*pair.second_field, c.second);
        RUOTA rest = r;
        rest.N = rest.M = rest.P = rest.DP = rest.DE = rest.C = kUnwritten;
        EXPECT_EQ(rest, unwritten());
      }
    }
  }
  EXPECT_EQ(methods, 17);
}

TEST(GearFormulas, OnlyTheListedMethodsExist) {
  const std::pair<Quantity, char> missing[] = {{Quantity::M, '4'},
                                               {Quantity::P, '4'},
                                               {Quantity::DP, '4'},
                                               {Quantity::N, '5'},
                                               {Quantity::DE, '0'}};
  for (const auto& [computed, key] : missing) EXPECT_EQ(method_of(computed, key), nullptr);
}

TEST(GearFormulas, QuantitiesAndQuestions) {
  RUOTA r;
  EXPECT_EQ(&value_of(r, Quantity::N), &r.N);
  EXPECT_EQ(&value_of(r, Quantity::M), &r.M);
  EXPECT_EQ(&value_of(r, Quantity::P), &r.P);
  EXPECT_EQ(&value_of(r, Quantity::DP), &r.DP);
  EXPECT_EQ(&value_of(r, Quantity::DE), &r.DE);
  EXPECT_EQ(question(Quantity::DP), "Diametro primitivo ");
  EXPECT_EQ(question(Quantity::P), "Passo ");
  EXPECT_EQ(question(Quantity::M), "Modulo ");
  EXPECT_EQ(question(Quantity::DE), "Diametro esterno ");
  EXPECT_EQ(question(Quantity::N), "Numero di denti ");
}

}  // namespace
}  // namespace ruota
