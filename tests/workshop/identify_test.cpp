// Identify: every standard pitch finds itself from its own diameter; readings across an odd
// count, the spans and the pins change the answer as they should; wheels made up and read as a
// calliper reads them are found; readings nothing explains are refused.
#include "workshop/identify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "workshop/iso_modules.h"
#include "workshop/measures.h"
#include "workshop/rack.h"
#include "workshop/tooth_sizes.h"

namespace ruota::workshop {
namespace {

Identification identified(const IdentifyRequest& r) {
  const OrReason<Identification> got = identify(r);
  EXPECT_TRUE(got) << (got ? "" : got.reason().text);
  return got ? *got : Identification{};
}

IdentifyRequest tip_read(int teeth, double tip, bool odd = false) {
  IdentifyRequest r;
  r.teeth = teeth;
  r.tip = tip;
  r.odd_across = odd;
  return r;
}

TEST(Identify, EveryIsoModuleFindsItselfFirstUnderBothRacks) {
  for (const SeriesModule& s : kIsoModules)
    for (const BasicRack* rack : {&kTableRack, &kIsoRack})
      for (int z = 5; z <= 300; ++z) {
        const OrReason<Identification> got =
            identify(tip_read(z, nominal_outside(s.module, z, *rack)));
        ASSERT_TRUE(got);
        const Candidate& best = got->candidates.front();
        ASSERT_TRUE(best.pitch_system == PitchSystem::module && best.value == s.module &&
                    best.rack == rack && best.readings.tip == 0 && best.rms == 0)
            << "module " << s.module << " z " << z << " found " << best.value;
        ASSERT_EQ(best.series, s.series);
        ASSERT_FALSE(best.shift_uncertainty) << "the tip alone implies no shift";
      }
}

TEST(Identify, TheModulesAreIso54sAndDin780sFineOnes) {
  // 6.5 is left out as ISO 54 says; 7 (series II) and 0.7 to 0.9 are in.
  const auto listed = [](double m) {
    for (const SeriesModule& s : kIsoModules)
      if (s.module == m) return true;
    return false;
  };
  for (double m : {0.1, 0.7, 0.8, 0.9, 1.0, 1.125, 7.0, 36.0, 45.0, 50.0})
    EXPECT_TRUE(listed(m)) << m;
  for (double m : {0.05, 0.95, 6.5, 55.0}) EXPECT_FALSE(listed(m)) << m;
}

TEST(Identify, NominalOutsideIsEachRacksTip) {
  EXPECT_EQ(nominal_outside(2, 20, kTableRack), 43.4);
  EXPECT_EQ(nominal_outside(2, 20, kIsoRack), 44);
}

TEST(Identify, DiametralPitchesFindThemselves) {
  for (double dp : kDiametralPitches)
    for (int z : {5, 24, 111, 300}) {
      const Candidate best = identified(tip_read(z, 25.4 * (z + 2) / dp)).candidates.front();
      EXPECT_EQ(best.pitch_system, PitchSystem::diametral_pitch) << dp << " z " << z;
      EXPECT_EQ(best.value, dp);
      EXPECT_DOUBLE_EQ(best.module, 25.4 / dp);
    }
}

TEST(Identify, SortsByTheRmsOfTheResiduals) {
  const Identification id = identified(tip_read(20, 44.1));
  ASSERT_EQ(id.candidates.size(), kShownCandidates);
  for (std::size_t i = 1; i < id.candidates.size(); ++i)
    EXPECT_LE(id.candidates[i - 1].rms, id.candidates[i].rms);
  // identify.h's worked example.
  const Candidate& best = id.candidates.front();
  EXPECT_EQ(best.module, 2);
  EXPECT_EQ(best.rack, &kIsoRack);
  EXPECT_EQ(best.tip, 44);
  EXPECT_NEAR(*best.readings.tip, 0.1, 1e-12);
  EXPECT_NEAR(best.rms, 0.1 / (0.1 + 0.005 * 44.1), 1e-12);
  EXPECT_FALSE(id.ambiguous);
  EXPECT_EQ(id.next, NextReading::none);
}

TEST(Identify, TheTrialsWheels) {
  // Module 0.8 and module 7 were missing from the old list, and came out as 32 DP and 4 DP.
  const struct {
    int teeth;
    double tip, module;
  } found[] = {{60, 49.6, 0.8}, {30, 224, 7}};
  for (const auto& f : found) {
    const Identification id = identified(tip_read(f.teeth, f.tip));
    EXPECT_EQ(id.candidates.front().pitch_system, PitchSystem::module);
    EXPECT_EQ(id.candidates.front().module, f.module);
    EXPECT_FALSE(id.ambiguous) << f.module;
  }
  // 32.76 mm on 24 teeth lies halfway between module 1.25 (32.5 mm) and 20 DP (33.02 mm).
  const Identification halfway = identified(tip_read(24, 32.76));
  EXPECT_TRUE(halfway.ambiguous);
  EXPECT_EQ(halfway.next, NextReading::span);
  EXPECT_EQ(halfway.next_span_teeth, 3);
}

TEST(Identify, AnOddCountReadAcrossIsCorrected) {
  // 21 teeth of module 2, standard: 46 mm across the tips, 46 cos(90°/21) across the calliper.
  const double across = 46 * std::cos(kPi / 42);
  const Identification id = identified(tip_read(21, across, true));
  EXPECT_NEAR(*id.outside, 46, 1e-12);
  EXPECT_EQ(id.candidates.front().value, 2);
  EXPECT_FALSE(identify(tip_read(20, 44, true))) << "--odd with an even count";
}

IdentifyRequest with_spans(IdentifyRequest r, int k, double wk, double wk1) {
  r.span = SpanReading{k, wk, wk1};
  return r;
}

IdentifyRequest spans_only(int teeth, int k, double wk, double wk1) {
  IdentifyRequest r;
  r.teeth = teeth;
  return with_spans(r, k, wk, wk1);
}

TEST(Identify, SpansTellApartWhatTheDiameterCannot) {
  // Module 0.4 and 64 DP (0.397 mm) on 40 teeth: 16.8 mm against 16.669 mm, too near to tell.
  const int z = 40;
  const double measured = 16.74;
  const Identification blind = identified(tip_read(z, measured));
  EXPECT_TRUE(blind.ambiguous);
  // Their base pitches lie half a resolution apart; the pins, whose circles differ, tell more.
  EXPECT_EQ(blind.next, NextReading::pins);
  const int k = blind.usual_span_teeth;
  // Spans read on a 64 DP wheel at 20°, and on a 0.4 module one at 14.5°.
  const struct {
    double module, alpha, pressure_angle_deg;
    PitchSystem pitch;
  } wheels[] = {{25.4 / 64, kPressure20, 20, PitchSystem::diametral_pitch},
                {0.4, kPressure14_5, 14.5, PitchSystem::module}};
  for (const auto& w : wheels) {
    const Identification id =
        identified(with_spans(tip_read(z, measured), k, span_length(w.module, z, k, w.alpha),
                              span_length(w.module, z, k + 1, w.alpha)));
    const Candidate& best = id.candidates.front();
    EXPECT_EQ(best.pitch_system, w.pitch);
    EXPECT_NEAR(best.module, w.module, 1e-12);
    EXPECT_EQ(best.pressure_angle->degrees, w.pressure_angle_deg);
    EXPECT_NEAR(*best.readings.span, 0, 1e-12);
    EXPECT_NEAR(best.shift, 0, 1e-9);
    EXPECT_NEAR(*id.read_base_pitch, base_pitch(w.module, w.alpha), 1e-12);
  }
}

// Wheels made up from the formulas, read as a calliper reads them (to 0.01 mm), are found with
// their pitch, angle, rack and shift, the shift within the uncertainty the answer states.
TEST(Identify, MadeUpWheelsReadByACalliperAreFound) {
  std::mt19937 random(27);
  const auto pick = [&random](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const PressureAngle* angles[] = {&kAngle20, &kAngle14_5, &kAngle25};
  const BasicRack* racks[] = {&kIsoRack, &kTableRack};
  const auto calliper = [](double mm) { return std::round(mm * 100) / 100; };
  int found = 0, ambiguous = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const bool metric = pick(2) == 0;
    // From module 1: below it a hundredth of a mm is a large share of the base pitch.
    const double module = metric ? kIsoModules[23 + pick(std::size(kIsoModules) - 23)].module
                                 : 25.4 / kDiametralPitches[pick(17)];
    const PressureAngle& angle = *angles[pick(3)];
    const BasicRack& rack = *racks[pick(2)];
    const int z = 12 + static_cast<int>(pick(140));
    const double x = std::uniform_real_distribution<double>(-0.4, 1.0)(random);
    const ToothForm tooth{rack, angle.radians, x, 0};
    if (undercut(tooth, module, z) && x < 0) continue;  // such a wheel is not cut
    const int k = std::min(usual_span_teeth(z, angle.radians, x), z - 3);
    const double pin = kUsualPinPerModule * module;
    IdentifyRequest r;
    r.teeth = z;
    r.tip = calliper(tip_diameter(tooth, module, z));
    r.span = SpanReading{k, calliper(span_length(module, z, k, angle.radians, x)),
                         calliper(span_length(module, z, k + 1, angle.radians, x))};
    r.pins = PinsReading{
        pin,
        calliper(over_pins(module, z, pitch_thickness(tooth, module), pin, angle.radians).over)};
    SCOPED_TRACE("module " + std::to_string(module) + " at " + std::to_string(angle.degrees) +
                 " z " + std::to_string(z) + " x " + std::to_string(x) + " " + rack.name);
    const Identification id = identified(r);
    const auto is_true = [&](const Candidate& c) {
      return std::fabs(c.module - module) < 1e-12 && c.pressure_angle == &angle && c.rack == &rack;
    };
    const Candidate& best = id.candidates.front();
    if (id.ambiguous) {
      // Then the true wheel is the best or the runner-up, as near as the readings tell.
      ++ambiguous;
      ASSERT_TRUE(std::any_of(id.candidates.begin(), id.candidates.begin() + 4, is_true));
      continue;
    }
    ++found;
    ASSERT_TRUE(is_true(best)) << "found module " << best.module << " at "
                               << best.pressure_angle->degrees << " " << best.rack->name;
    ASSERT_LE(std::fabs(best.shift - x), *best.shift_uncertainty);
  }
  EXPECT_GT(found, 300) << ambiguous << " ambiguous";
}

TEST(Identify, PublishedReadings) {
  // An outside diameter of 95 mm on 36 teeth: module 2.5, 95 / (36 + 2) (zhetiaohe.com,
  // "已知外径95, 齿数36, 然后模数是等于多少的").
  EXPECT_EQ(identified(tip_read(36, 95)).candidates.front().module, 2.5);
  // KHK's shifted wheel, m 3, z 24, x 0.4 at 20°: W(4) = 32.8266 mm (KHK technical reference,
  // tooth thickness), W(5) a base pitch further; the spans alone give its shift back.
  {
    const Identification id = identified(spans_only(24, 4, 32.8266, 32.8266 + 8.8564));
    const Candidate& best = id.candidates.front();
    EXPECT_EQ(best.module, 3);
    EXPECT_EQ(best.pressure_angle, &kAngle20);
    EXPECT_NEAR(best.shift, 0.4, *best.shift_uncertainty);
  }
  // machinecalcs.com's span of m 2, z 20 over 3 teeth, 15.321 mm, with W(4) = 21.225 mm and the tip
  // of 44 mm: module 2, unshifted, ISO's rack.
  {
    const Identification id = identified(with_spans(tip_read(20, 44), 3, 15.321, 21.225));
    const Candidate& best = id.candidates.front();
    EXPECT_EQ(best.module, 2);
    EXPECT_EQ(best.rack, &kIsoRack);
    EXPECT_NEAR(best.shift, 0, *best.shift_uncertainty);
    EXPECT_FALSE(id.ambiguous);
  }
}

TEST(Identify, PinsGiveTheShiftAndSpansCheckThePins) {
  const double m = 2, x = 0.3;
  const int z = 20;
  const ToothForm tooth{kIsoRack, kPressure20, x, 0};
  const double over = over_pins(m, z, pitch_thickness(tooth, m), 3.5, kPressure20).over;
  IdentifyRequest r = tip_read(z, tip_diameter(tooth, m, z));
  r.pins = PinsReading{3.5, over};
  const Identification by_pins = identified(r);
  EXPECT_EQ(by_pins.candidates.front().module, 2);
  EXPECT_NEAR(by_pins.candidates.front().shift, x, 1e-9);
  EXPECT_FALSE(by_pins.candidates.front().readings.pins) << "the pins gave the shift";
  r.span =
      SpanReading{3, span_length(m, z, 3, kPressure20, x), span_length(m, z, 4, kPressure20, x)};
  const Identification both = identified(r);
  EXPECT_NEAR(*both.candidates.front().readings.pins, 0, 1e-9);
  r.pins->over += 0.1;  // five resolutions over what the spans' shift gives
  const OrReason<Identification> off = identify(r);
  ASSERT_FALSE(off);
  EXPECT_NE(off.reason().text.find("the measurement over pins is off"), std::string::npos)
      << off.reason().text;
}

TEST(Identify, RefusesWhatIsNoReading) {
  IdentifyRequest none;
  none.teeth = 20;
  IdentifyRequest fine = tip_read(20, 44);
  fine.resolution = 0;
  IdentifyRequest negative_pins = none;
  negative_pins.pins = PinsReading{3.5, -44};
  const struct {
    IdentifyRequest request;
    Refusal code;
    const char* says;
  } bad[] = {
      {tip_read(4, 10), Refusal::out_of_range,
       "the number of teeth must be a whole number from 5 to 10000"},
      {tip_read(10001, 10), Refusal::out_of_range, "the number of teeth must be a whole number"},
      {tip_read(20, 0), Refusal::out_of_range,
       "the outside diameter must be a positive number of mm"},
      {tip_read(20, -44), Refusal::out_of_range, "the outside diameter must be"},
      {tip_read(20, INFINITY), Refusal::out_of_range, "the outside diameter must be"},
      {tip_read(20, 44, true), Refusal::bad_request, "--odd is for an odd number of teeth"},
      {none, Refusal::bad_request, "--identify needs a reading"},
      {fine, Refusal::out_of_range, "the resolution must be a positive number"},
      {negative_pins, Refusal::out_of_range, "the measurement over pins must be a positive"},
      {with_spans(tip_read(20, 44), 0, 9, 15), Refusal::out_of_range,
       "the span K must be from 1 to 18 teeth"},
      {with_spans(tip_read(20, 44), 19, 9, 15), Refusal::out_of_range, "the span K must be"},
      {with_spans(tip_read(20, 44), 3, 9, 1e300), Refusal::out_of_range, "a span must be"},
      {with_spans(tip_read(20, 44), 3, 15, 9), Refusal::bad_request,
       "the span over K + 1 teeth must be longer than over K"},
      // The trial's span of 44.6 mm on a module 2 wheel whose span is 15.3: no shift in range.
      {with_spans(tip_read(20, 44), 3, 44.6, 50.5), Refusal::out_of_range,
       "no standard pitch, pressure angle and shift explain the readings: for the nearest, the "
       "span W(3) gives a shift out of -1 to 2"},
      // A base pitch no standard pitch has.
      {with_spans(tip_read(20, 44), 3, 15.32, 21.1), Refusal::out_of_range,
       "no standard pitch, pressure angle and shift explain the readings: for the nearest, the "
       "spans' difference W(4) - W(3) is off"},
      // Spans of module 2 and the tip of module 2.5.
      {with_spans(tip_read(20, 55), 3, 15.321, 21.225), Refusal::out_of_range,
       "no standard pitch, pressure angle and shift explain the readings: for the nearest, the "
       "outside diameter is off"},
  };
  for (const auto& c : bad) {
    const OrReason<Identification> got = identify(c.request);
    ASSERT_FALSE(got) << c.says;
    EXPECT_EQ(got.reason().text.find(c.says), 0u) << got.reason().text;
    EXPECT_EQ(got.reason().code, c.code) << got.reason().text;
  }
}

TEST(Identify, ATrueReadingAHundredthOffStillAgrees) {
  // The old rule called a true module 1 reading 0.013 mm off "different" for every candidate.
  const double pb = base_pitch(1, kPressure20);
  const Identification id = identified(spans_only(30, 4, span_length(1, 30, 4, kPressure20),
                                                  span_length(1, 30, 4, kPressure20) + pb + 0.013));
  EXPECT_EQ(id.candidates.front().module, 1);
  EXPECT_LT(id.candidates.front().rms, 1);
}

}  // namespace
}  // namespace ruota::workshop
