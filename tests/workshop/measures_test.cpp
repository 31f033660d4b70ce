// The workshop's bench figures: published worked examples, and the identities that catch a
// wrong formula (a span's step is the base pitch; pins solved back give the tooth thickness).
#include "workshop/measures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "workshop/involute.h"
#include "workshop/rack.h"

namespace ruota::workshop {
namespace {

constexpr double kAlpha = kPressure20;

TEST(Measures, RepeatPublishedExamples) {
  // machinecalcs.com, span-measurement calculator: m 2, z 20, k 3 gives 15.321 mm.
  EXPECT_NEAR(span_length(2, 20, 3, kAlpha), 15.321, 5e-4);
  EXPECT_EQ(usual_span_teeth(20, kAlpha), 3);
  // tandwiel.info's formula for pins: m 2, z 20, dp 3.5 gives 44.929 mm.
  EXPECT_NEAR(over_pins(2, 20, kPi, 3.5, kAlpha).over, 44.929, 5e-4);
  // machinecalcs.com, contact-ratio calculator: z 20 / 40, m 2, standard addendum: 1.64.
  EXPECT_NEAR(contact_ratio(2, 20, 44, 40, 84, false, kAlpha), 1.64, 5e-3);
  // inv 20° = 0.014904383867 (GEAR_FORMULAS, any involute table).
  EXPECT_NEAR(inv(kAlpha), 0.014904383867, 1e-12);
}

// k = z a / 180° + 0.5 rounded half up, worked out in whole numbers of tenths of a degree, for
// every count the workshop takes (z / 9 + 1 at 20°): the multiples of 9 too, where z a / 180° is
// a whole number that the radians must not round below.
TEST(Measures, UsualSpanAtEachPressureAngle) {
  const struct {
    double pressure_angle;
    int tenths;
  } angles[] = {{kPressure20, 200}, {kPressure14_5, 145}, {kPressure25, 250}};
  for (const auto& a : angles)
    for (int z = 5; z <= 10000; ++z)
      ASSERT_EQ(usual_span_teeth(z, a.pressure_angle), z * a.tenths / 1800 + 1)
          << z << " teeth at " << a.tenths / 10.0 << "°";
  EXPECT_EQ(usual_span_teeth(27, kAlpha), 4);  // measures.h's example
}

TEST(Measures, SpanStepIsTheBasePitch) {
  for (double m : {0.1, 1.0, 2.0, 3.5, 25.0})
    for (int z : {5, 17, 20, 101, 300})
      for (int k = 1; k + 1 < z && k < 40; k += 3) {
        const double step = span_length(m, z, k + 1, kAlpha) - span_length(m, z, k, kAlpha);
        EXPECT_NEAR(step, base_pitch(m, kAlpha), 1e-12 * span_length(m, z, k + 1, kAlpha))
            << "m " << m << " z " << z << " k " << k;
      }
}

TEST(Measures, PinsSolvedBackGiveTheToothThickness) {
  // Even and odd counts, the usual pin and others, full and thinned teeth.
  const struct {
    double module;
    int teeth;
    double pin_per_module;
    double thinning;  // of the thickness, mm
  } cases[] = {
      {2, 20, 1.728, 0},    {2, 21, 1.728, 0},  {1, 5, 1.9, 0},          {3, 13, 1.5, 0.05},
      {0.5, 300, 1.728, 0}, {10, 57, 2.0, 0.2}, {1.25, 100, 1.65, 0.01},
  };
  for (const auto& c : cases) {
    const double s = kPi * c.module / 2 - c.thinning, dp = c.pin_per_module * c.module;
    const double over = over_pins(c.module, c.teeth, s, dp, kAlpha).over;
    EXPECT_NEAR(thickness_from_pins(c.module, c.teeth, over, dp, kAlpha), s, 1e-9 * s)
        << "m " << c.module << " z " << c.teeth;
  }
}

// The pins at the ends of their range touch the flanks on the base and on the tip circle: a pin
// a hair inside the range touches between them, a hair outside beyond them.
TEST(Measures, PinRangeEndsTouchTheBaseAndTheTipCircle) {
  const struct {
    double module;
    int teeth;
    double thinning;  // of the thickness, mm
  } cases[] = {{2, 5, 0}, {2, 20, 0}, {2, 21, 0.1}, {1, 57, 0}, {0.5, 300, 0}, {10, 10000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "m " << c.module << " z " << c.teeth);
    const double s = kPi * c.module / 2 - c.thinning;
    const double db = base_diameter(c.module, c.teeth, kAlpha);
    const double tip = (c.teeth + 1.7) * c.module;
    const PinRange range = pin_range(c.module, c.teeth, s, tip, kAlpha);
    ASSERT_LT(range.smallest, range.largest);
    const auto touches = [&](double pin) {
      return over_pins(c.module, c.teeth, s, pin, kAlpha).contact_diameter;
    };
    EXPECT_NEAR(touches(range.largest), tip, 1e-9 * tip);
    EXPECT_LT(touches(range.largest * (1 - 1e-6)), tip);
    EXPECT_GT(touches(range.largest * (1 + 1e-6)), tip);
    if (range.smallest > 0) {
      EXPECT_GT(touches(range.smallest * (1 + 1e-6)), db);
      EXPECT_LE(touches(range.smallest * (1 - 1e-6)), db);
    } else {  // a pin of no size already clears the base circle
      EXPECT_GT(touches(1e-9 * c.module), db);
    }
  }
}

TEST(Measures, ChordalFiguresOfAHalfPitchTooth) {
  // Many teeth: the chord tends to the arc, pi m / 2, and the height to the addendum.
  const Chordal many = chordal(2, 10000, 1.7);
  EXPECT_NEAR(many.thickness, kPi, 1e-6);
  EXPECT_NEAR(many.height, 1.7, 2e-4);  // d/2 (1 - cos 0.009°) = 1.2e-4
  // By KHK's formula, z 12, m 2, ha = m: s = 24 sin 7.5° = 3.1326, h = 2 + 12 (1 - cos 7.5°)
  // = 2.1027.
  const Chordal few = chordal(2, 12, 2);
  EXPECT_NEAR(few.thickness, 3.1326, 1e-4);
  EXPECT_NEAR(few.height, 2.1027, 1e-4);
}

// The shifted tooth's chordal figures: SDP/SI §10, m 10, z 12, x +0.3 (s 17.8918 mm, the
// addendum m (1 + x) = 13 mm): 17.8256 mm and 13.6657 mm. Unshifted, the half-pitch tooth's.
TEST(Measures, ChordalFiguresOfAShiftedTooth) {
  const double s = 10 * (kPi / 2 + 0.6 * std::tan(kAlpha));
  const Chordal shifted = chordal(10, 12, s, 13);
  EXPECT_NEAR(shifted.thickness, 17.8256, 5e-5);
  EXPECT_NEAR(shifted.height, 13.6657, 5e-5);
  const Chordal half = chordal(2, 12, kPi, 2), old = chordal(2, 12, 2);
  EXPECT_NEAR(half.thickness, old.thickness, 1e-14);
  EXPECT_NEAR(half.height, old.height, 1e-14);
}

// The span of a shifted wheel: 2 x m sin a longer (machinecalcs.com), its step still the base
// pitch; the usual k of KHK's formula, the unshifted rule's own at x = 0, and from 1 to z - 1
// where the circle d + 2xm falls inside the base circle.
TEST(Measures, TheSpanOfAShiftedWheel) {
  EXPECT_NEAR(span_length(3, 24, 4, kAlpha, 0.4) - span_length(3, 24, 4, kAlpha),
              2 * 0.4 * 3 * std::sin(kAlpha), 1e-14);
  EXPECT_EQ(span_length(2, 20, 3, kAlpha, 0), span_length(2, 20, 3, kAlpha));
  const struct {
    int teeth;
    double pressure_angle, shift;
    int expected;
  } cases[] = {
      {24, kAlpha, 0.4, 4},         // K = 0.137: z K + 0.5 = 3.79
      {24, kAlpha, 0, 3},           // the unshifted rule
      {27, kAlpha, 0, 4},           // a multiple of 9, where the fraction must not round down
      {12, kAlpha, 0.3, 2},         //
      {100, kAlpha, 1, 13},         // more shift, a longer span
      {100, kAlpha, -1, 10},        //
      {12, kAlpha, -0.4, 1},        // d + 2xm inside the base circle
      {60, kPressure14_5, 0.5, 6},  //
      {40, kPressure25, -0.25, 6},  //
  };
  for (const auto& c : cases)
    EXPECT_EQ(usual_span_teeth(c.teeth, c.pressure_angle, c.shift), c.expected)
        << c.teeth << " teeth, x " << c.shift;
  for (int z = 5; z <= 500; ++z)
    ASSERT_EQ(usual_span_teeth(z, kAlpha, 0), usual_span_teeth(z, kAlpha));
}

// KHK's ideal pin touches the flanks on the circle it is made for: solved by over_pins, its
// contact lies on that very circle; unshifted on the pitch circle, 1.724 m for 20 teeth.
TEST(Measures, ThePinTouchingAtACircleTouchesThere) {
  const struct {
    double module;
    int teeth;
    double pressure_angle, shift, contact;
  } cases[] = {
      {2, 20, kAlpha, 0, 40},          {2, 21, kAlpha, 0, 42},
      {1, 12, kAlpha, 0.5, 13},        {3, 57, kPressure14_5, -0.3, 169.2},
      {0.5, 300, kPressure25, 0, 150}, {2, 12, kPressure25, 0.3, 25.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "m " << c.module << " z " << c.teeth << " x " << c.shift);
    const double s = c.module * (kPi / 2 + 2 * c.shift * std::tan(c.pressure_angle));
    const double pin = pin_touching_at(c.module, c.teeth, s, c.pressure_angle, c.contact);
    const OverPins p = over_pins(c.module, c.teeth, s, pin, c.pressure_angle);
    EXPECT_NEAR(p.contact_diameter, c.contact, 1e-9 * c.contact);
    // Across an even count the measurement is over the pins' outer edges.
    const double outer = pins_outer_diameter(c.module, c.teeth, s, pin, c.pressure_angle);
    if (c.teeth % 2 == 0) {
      EXPECT_NEAR(outer, p.over, 1e-12 * outer);
    }
  }
  EXPECT_NEAR(pin_touching_at(2, 20, kPi, kAlpha, 40), 3.4489, 5e-5);
}

}  // namespace
}  // namespace ruota::workshop
