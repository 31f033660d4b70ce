#include "workshop/pair.h"

#include <cmath>

#include "maths/trig.h"
#include "workshop/involute.h"

namespace ruota::workshop {

namespace {

// z1 + z2, or z2 - z1 for a ring.
int teeth_sum(const PairTeeth& pair) {
  return pair.internal ? pair.mate - pair.wheel : pair.wheel + pair.mate;
}

double sum_of(const PairTeeth& pair, double shift1, double shift2) {
  return pair.internal ? shift2 - shift1 : shift1 + shift2;
}

constexpr double kLeastShift = -1, kMostShift = 2;

}  // namespace

double reference_centre_distance(const PairTeeth& pair) {
  return pair.module * teeth_sum(pair) / 2;
}

double working_pressure_angle(const PairTeeth& pair, double shift1, double shift2) {
  const double a = pair.pressure_angle;
  const double inv_w = 2 * tangent(a) * sum_of(pair, shift1, shift2) / teeth_sum(pair) + inv(a);
  return inverse_inv(inv_w);
}

double working_centre_distance(const PairTeeth& pair, double shift1, double shift2) {
  const double aw = working_pressure_angle(pair, shift1, shift2);
  return reference_centre_distance(pair) * trig::cos(pair.pressure_angle) / trig::cos(aw);
}

double shift_sum_for_centre_distance(const PairTeeth& pair, double centres) {
  const double a = pair.pressure_angle;
  const double c = reference_centre_distance(pair) * trig::cos(a) / centres;
  if (!(c > 0 && c <= 1)) return NAN;
  const double aw = trig::acos(c);
  return teeth_sum(pair) * (inv(aw) - inv(a)) / (2 * tangent(a));
}

Shortening tip_shortening(const PairTeeth& pair, double shift1, double shift2) {
  Shortening s;
  s.centre_factor =
      (working_centre_distance(pair, shift1, shift2) - reference_centre_distance(pair)) /
      pair.module;
  if (!pair.internal) s.tip = shift1 + shift2 - s.centre_factor;
  return s;
}

double working_contact_ratio(const PairTeeth& pair, double tip_diameter1, double tip_diameter2,
                             double centres) {
  const double c = trig::cos(pair.pressure_angle);
  const double rb1 = pair.wheel * pair.module * c / 2, rb2 = pair.mate * pair.module * c / 2;
  const double ra1 = tip_diameter1 / 2, ra2 = tip_diameter2 / 2;
  const double reach1 = std::sqrt(ra1 * ra1 - rb1 * rb1);
  const double reach2 = ra2 > rb2 ? std::sqrt(ra2 * ra2 - rb2 * rb2) : 0;
  const double cw = reference_centre_distance(pair) * c / centres;  // cos aw
  const double along_centres = centres * std::sqrt(1 - cw * cw);    // a sin aw
  const double along =
      pair.internal ? reach1 - reach2 + along_centres : reach1 + reach2 - along_centres;
  return along / (kPi * pair.module * c);
}

double balanced_shift(const PairTeeth& pair, const BasicRack& rack, double shift_sum) {
  const double m = pair.module, c = trig::cos(pair.pressure_angle);
  const double r1 = pair.wheel * m / 2, r2 = pair.mate * m / 2;
  const double rb1 = r1 * c, rb2 = r2 * c;
  // The sum alone sets the working angle, the centre distance and k: the share moves only the
  // tips, so they are found once.
  const double centres = working_centre_distance(pair, shift_sum, 0);
  const double k = tip_shortening(pair, shift_sum, 0).tip;
  const double cw = reference_centre_distance(pair) * c / centres;
  const double path = centres * std::sqrt(1 - cw * cw);
  // The difference of the two ends' specific sliding for the wheel's share x1; NaN where a tip
  // reaches past the other's interference point (the sliding there means nothing).
  const auto unbalance = [&](double x1) {
    const double x2 = shift_sum - x1;
    const double ra1 = r1 + m * (rack.addendum + x1 - k), ra2 = r2 + m * (rack.addendum + x2 - k);
    const double reach1 = std::sqrt(ra1 * ra1 - rb1 * rb1);
    const double reach2 = std::sqrt(ra2 * ra2 - rb2 * rb2);
    if (!(path - reach1 > 0 && path - reach2 > 0)) return double(NAN);
    const double at_wheel_root = 1 - (double(pair.wheel) / pair.mate) * reach2 / (path - reach2);
    const double at_mate_root = 1 - (double(pair.mate) / pair.wheel) * reach1 / (path - reach1);
    return at_wheel_root - at_mate_root;
  };
  const double least = std::fmax(kLeastShift, shift_sum - kMostShift);
  const double most = std::fmin(kMostShift, shift_sum - kLeastShift);
  // More shift on the wheel eases its root's sliding and worsens its mate's: the difference
  // rises through 0 once, where both ends are meaningful. Found by steps, then halved.
  constexpr int kSteps = 300;
  double before = NAN, before_x = least;
  for (int i = 0; i <= kSteps; ++i) {
    const double x = least + (most - least) * i / kSteps;
    const double now = unbalance(x);
    if (before < 0 && now >= 0) {
      double low = before_x, high = x;
      for (int j = 0; j < 200; ++j) {
        const double mid = low + (high - low) / 2;
        if (!(mid > low && mid < high)) break;
        (unbalance(mid) < 0 ? low : high) = mid;
      }
      return low + (high - low) / 2;
    }
    before = now;
    before_x = x;
  }
  return NAN;
}

}  // namespace ruota::workshop
