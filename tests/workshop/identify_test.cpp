// Identify: every standard pitch finds itself from its own diameter; readings across an odd
// count and the spans change the answer as they should.
#include "workshop/identify.h"

#include <gtest/gtest.h>

#include <cmath>

#include "workshop/measures.h"
#include "workshop/rack.h"

namespace ruota::workshop {
namespace {

Identification identified(const IdentifyRequest& r) {
  const OrReason<Identification> got = identify(r);
  EXPECT_TRUE(got) << (got ? "" : got.reason().text);
  return got ? *got : Identification{};
}

TEST(Identify, EverySeriesModuleFindsItselfFirstUnderBothConventions) {
  for (const SeriesModule& s : kUniModules)
    for (Convention convention : {Convention::ruota, Convention::standard})
      for (int z = 5; z <= 300; ++z) {
        const OrReason<Identification> got =
            identify({z, nominal_outside(s.module, z, convention)});
        ASSERT_TRUE(got);
        const Candidate& best = got->candidates.front();
        ASSERT_TRUE(best.pitch_system == PitchSystem::module && best.value == s.module &&
                    best.convention == convention && best.difference == 0)
            << "module " << s.module << " z " << z << " found " << best.value;
        ASSERT_EQ(best.series, s.series);
      }
}

TEST(Identify, DiametralPitchesFindThemselves) {
  for (double dp : kDiametralPitches)
    for (int z : {5, 24, 111, 300}) {
      const Candidate best = identified({z, 25.4 * (z + 2) / dp}).candidates.front();
      EXPECT_EQ(best.pitch_system, PitchSystem::diametral_pitch) << dp << " z " << z;
      EXPECT_EQ(best.value, dp);
      EXPECT_DOUBLE_EQ(best.module, 25.4 / dp);
    }
}

TEST(Identify, SortsByTheSizeOfTheDifference) {
  const Identification id = identified({20, 44.1});
  ASSERT_EQ(id.candidates.size(), kShownCandidates);
  for (std::size_t i = 1; i < id.candidates.size(); ++i)
    EXPECT_LE(std::fabs(id.candidates[i - 1].difference), std::fabs(id.candidates[i].difference));
  EXPECT_NEAR(id.candidates.front().difference, 0.1, 1e-12);
  EXPECT_NEAR(id.candidates.front().percent, 0.1 / 44 * 100, 1e-12);
  EXPECT_FALSE(id.ambiguous);
}

TEST(Identify, AnOddCountReadAcrossIsCorrected) {
  // 21 teeth of module 2, standard: 46 mm across the tips, 46 cos(90°/21) across the calliper.
  const double across = 46 * std::cos(kPi / 42);
  const Identification id = identified({21, across, true});
  EXPECT_NEAR(id.outside, 46, 1e-12);
  EXPECT_EQ(id.candidates.front().value, 2);
  EXPECT_FALSE(identify({20, 44, true})) << "--odd with an even count";
}

TEST(Identify, SpansTellApartWhatTheDiameterCannot) {
  // Module 0.4 and 64 DP (0.397 mm) on 40 teeth: 16.8 mm against 16.669 mm, too near to tell.
  const int z = 40;
  const double measured = 16.74;
  const Identification blind = identified({z, measured});
  EXPECT_TRUE(blind.ambiguous);
  const int k = blind.usual_span_teeth;
  // Spans read on a 64 DP wheel at 20°, and on a 0.4 module one at 14.5°.
  const struct {
    double module, alpha, pressure_angle_deg;
    PitchSystem pitch;
  } wheels[] = {{25.4 / 64, kPressure20, 20, PitchSystem::diametral_pitch},
                {0.4, kPressure14_5, 14.5, PitchSystem::module}};
  for (const auto& w : wheels) {
    const SpanReading span{k, span_length(w.module, z, k, w.alpha),
                           span_length(w.module, z, k + 1, w.alpha)};
    const Identification id = identified({z, measured, false, span});
    const Candidate& best = id.candidates.front();
    EXPECT_EQ(best.pitch_system, w.pitch);
    EXPECT_NEAR(best.module, w.module, 1e-12);
    EXPECT_EQ(best.pressure_angle_deg, w.pressure_angle_deg);
    EXPECT_TRUE(best.agrees_with_span);
    EXPECT_FALSE(id.ambiguous);
    EXPECT_NEAR(*id.read_base_pitch, base_pitch(w.module, w.alpha), 1e-12);
  }
}

TEST(Identify, RefusesWhatIsNoReading) {
  const IdentifyRequest bad[] = {
      {4, 10},
      {10001, 10},
      {20, 0},
      {20, -44},
      {20, INFINITY},
      {20, 44, false, SpanReading{0, 9, 15}},
      {20, 44, false, SpanReading{19, 9, 15}},
      {20, 44, false, SpanReading{3, 15, 9}},
  };
  for (const IdentifyRequest& r : bad) {
    const OrReason<Identification> got = identify(r);
    ASSERT_FALSE(got) << r.teeth << " " << r.measured;
    EXPECT_FALSE(got.reason().text.empty());
  }
}

}  // namespace
}  // namespace ruota::workshop
