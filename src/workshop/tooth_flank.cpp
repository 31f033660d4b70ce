#include "workshop/tooth_flank.h"

#include <cmath>

namespace ruota::workshop {

FlankPoint involute_point(const Tooth& tooth, double t) {
  const double beta = tooth.base_half_angle - t;
  const double c = trig::cos(beta);
  const double s = trig::sin(beta);
  return {tooth.base_r * Vec{c - t * s, s + t * c}, {-s, c}};
}

double roll_at(const Tooth& tooth, double r) {
  const double q = r / tooth.base_r;
  return q > 1 ? std::sqrt(q * q - 1) : 0;
}

FlankPoint flank_at(const Tooth& tooth, double r) {
  if (r >= tooth.base_r) return involute_point(tooth, roll_at(tooth, r));
  const double c = trig::cos(tooth.base_half_angle);
  const double s = trig::sin(tooth.base_half_angle);
  return {r * Vec{c, s}, {-s, c}};
}

}  // namespace ruota::workshop
