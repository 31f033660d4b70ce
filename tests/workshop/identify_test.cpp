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

TEST(Identify, NominalOutsideIsEachConventionsTip) {
  EXPECT_EQ(nominal_outside(2, 20, Convention::ruota), 43.4);
  EXPECT_EQ(nominal_outside(2, 20, Convention::standard), 44);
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
  // identify.h's worked example.
  EXPECT_EQ(id.candidates.front().module, 2);
  EXPECT_EQ(id.candidates.front().convention, Convention::standard);
  EXPECT_EQ(id.candidates.front().outside, 44);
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
  const struct {
    IdentifyRequest request;
    Refusal code;
    const char* says;
  } bad[] = {
      {{4, 10},
       Refusal::out_of_range,
       "the number of teeth must be a whole number from 5 to 10000"},
      {{10001, 10}, Refusal::out_of_range, "the number of teeth must be a whole number"},
      {{20, 0}, Refusal::out_of_range, "the outside diameter must be a positive number of mm"},
      {{20, -44}, Refusal::out_of_range, "the outside diameter must be"},
      {{20, INFINITY}, Refusal::out_of_range, "the outside diameter must be"},
      {{20, 44, true}, Refusal::bad_request, "--odd is for an odd number of teeth"},
      {{20, 44, false, SpanReading{0, 9, 15}},
       Refusal::out_of_range,
       "the span K must be from 1 to 18 teeth"},
      {{20, 44, false, SpanReading{19, 9, 15}}, Refusal::out_of_range, "the span K must be"},
      {{20, 44, false, SpanReading{3, 9, 1e300}}, Refusal::out_of_range, "a span must be"},
      {{20, 44, false, SpanReading{3, 15, 9}},
       Refusal::bad_request,
       "the span over K + 1 teeth must be longer than over K"},
  };
  for (const auto& c : bad) {
    const OrReason<Identification> got = identify(c.request);
    ASSERT_FALSE(got) << c.says;
    EXPECT_EQ(got.reason().text.find(c.says), 0u) << got.reason().text;
    EXPECT_EQ(got.reason().code, c.code) << got.reason().text;
  }
}

}  // namespace
}  // namespace ruota::workshop
