#include "workshop/involute.h"

#include "maths/trig.h"

namespace ruota::workshop {

double tangent(double a) {
  return trig::sin(a) / trig::cos(a);
}

double inv(double a) {
  return tangent(a) - a;
}

double inverse_inv(double v) {
  if (!(v > 0)) return 0;
  // tan a - a - v is convex and rising on (0, pi/2): Newton from a point right of the root comes
  // down to it without overshooting, so it stops as soon as a step gains nothing. atan(v + pi/2)
  // is such a point, since tan a - a there is v + pi/2 - a > v.
  double a = trig::atan2(v + kPi / 2, 1);
  for (int i = 0; i < 200; ++i) {
    const double t = tangent(a);
    const double next = a - (t - a - v) / (t * t);
    if (!(next < a)) break;
    a = next;
  }
  return a;
}

}  // namespace ruota::workshop
