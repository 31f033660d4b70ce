// Extended against x87's long double on every expression shape of the formulas, on operands from
// the whole float range, the special values and constructed near-ties: the same float to the
// bit, NaN payloads included. RUOTA_EXACT_CASES sets the number of cases (make soak runs a
// hundred million in four shards), RUOTA_EXACT_SEED the seed that a failure names.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gear/differential_operands.h"
#include "gear/differential_shapes.h"

namespace ruota::differential {
namespace {

long long from_environment(const char* name, long long otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoll(text) : otherwise;
}

std::uint32_t bits(float v) {
  return std::bit_cast<std::uint32_t>(v);
}

std::string describe(const Shape& shape, const Operands& o) {
  std::string text = shape.name;
  int fs = 0;
  int ds = 0;
  char item[48];
  for (Kind k : shape.kinds) {
    if (k == Kind::f) {
      std::snprintf(item, sizeof item, " %a (%08x)", static_cast<double>(o.f[fs]), bits(o.f[fs]));
      ++fs;
    } else {
      std::snprintf(item, sizeof item, " %a", o.d[ds++]);
    }
    text += item;
  }
  return text;
}

struct Tally {
  long cases = 0;
  long aimed = 0;
  long on_tie = 0;          // the 64-bit result is a float tie
  long near_tie = 0;        // one or two units of the last bit from one
  long other_than_113 = 0;  // rounding once from 113 bits gives another float
  long not_finite = 0;
  long subnormal = 0;
};

bool near_ties_possible(const Shape& shape) {
  if (shape.kinds.size() > 2) return true;
  for (Kind k : shape.kinds) {
    if (k == Kind::d) return true;
  }
  return false;
}

TEST(ExtendedDifferential, EveryShapeGivesX87sFloatToTheBit) {
  if (!kHaveX87) GTEST_SKIP() << "no x87 long double here to compare with";
  const auto seed = static_cast<std::uint64_t>(from_environment("RUOTA_EXACT_SEED", 20261222));
  const long cases = static_cast<long>(from_environment("RUOTA_EXACT_CASES", 1'000'000));
  const std::vector<Shape>& all = shapes();
  std::vector<Tally> tallies(all.size());
  Draw draw(seed);
  long differences = 0;
  for (long n = 0; n < cases; ++n) {
    const std::size_t s = static_cast<std::size_t>(n) % all.size();
    const Shape& shape = all[s];
    Tally& tally = tallies[s];
    const bool aimed = draw.chance(0.3);
    const Operands o = aimed ? operands_near_a_tie(draw, shape) : independent_operands(draw, shape);
    const long double reference = shape.x87(o);
    const float want = stored_x87(reference);
    const float got = stored(shape.extended(o));
    if (bits(got) != bits(want) && ++differences <= 10) {
      ADD_FAILURE() << describe(shape, o) << ": Extended gives " << std::hex << bits(got)
                    << ", x87 " << bits(want) << std::dec << " (case " << n
                    << ", RUOTA_EXACT_SEED=" << seed << ")";
    }
    ++tally.cases;
    tally.aimed += aimed;
    const long double ulps = ulps_from_tie(reference);
    tally.on_tie += ulps == 0;
    tally.near_tie += ulps > 0 && ulps <= 2;
    if (shape.quad != nullptr && !std::isnan(want)) {
      tally.other_than_113 += bits(shape.quad(o)) != bits(want);
    }
    tally.not_finite += !std::isfinite(want);
    tally.subnormal += std::fpclassify(want) == FP_SUBNORMAL;
  }
  std::printf("%ld cases, seed %llu, %ld differences\n", cases,
              static_cast<unsigned long long>(seed), differences);
  std::printf("  %-10s %9s %9s %9s %9s %9s %9s %9s\n", "shape", "cases", "aimed", "on tie",
              "near tie", "113 bits", "inf/NaN", "subnormal");
  for (std::size_t s = 0; s < all.size(); ++s) {
    const Tally& t = tallies[s];
    std::printf("  %-10s %9ld %9ld %9ld %9ld %9ld %9ld %9ld\n", all[s].name, t.cases, t.aimed,
                t.on_tie, t.near_tie, t.other_than_113, t.not_finite, t.subnormal);
  }
  std::printf(
      "  on tie: the 64-bit result is a midpoint between two floats; near tie: one or two units\n"
      "  of its last bit from one; 113 bits: evaluated with 113 bits, it would store another "
      "float\n");
  EXPECT_EQ(differences, 0);
  // The draws must reach what they are for, or the comparison proves little.
  for (std::size_t s = 0; s < all.size(); ++s) {
    const Tally& t = tallies[s];
    EXPECT_GT(t.on_tie, t.aimed / 10) << all[s].name;
    if (near_ties_possible(all[s])) {
      EXPECT_GT(t.near_tie, t.aimed / 10) << all[s].name;
      if (all[s].quad != nullptr) {
        EXPECT_GT(t.other_than_113, t.aimed / 20) << all[s].name;
      }
    }
    EXPECT_GT(t.not_finite, t.cases / 50) << all[s].name;
    EXPECT_GT(t.subnormal, t.cases / 1000) << all[s].name;
  }
}

}  // namespace
}  // namespace ruota::differential
