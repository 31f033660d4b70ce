#include "workshop/generated_tooth.h"

#include <cmath>

#include "workshop/chord_steps.h"
#include "workshop/involute.h"
#include "workshop/tooth_flank.h"

namespace ruota::workshop {

namespace {

Tooth flank_of(const GeneratedRoot& g, double tip_r) {
  Tooth t;
  t.tip_r = tip_r;
  t.root_r = g.root_r;
  t.base_r = g.base_r;
  t.pitch_r = g.pitch_r;
  t.base_half_angle = g.half_thickness_angle;
  t.half_pitch_angle = g.half_pitch_angle;
  t.module = 0;  // not needed for the involute
  return t;
}

// The involute from roll `from` down to roll `to` (from not included), in steps of at most
// `step`.
void append_involute(std::vector<Vec>& out, const Tooth& tooth, double from, double to,
                     double step) {
  const int n = steps(from - to, step);
  for (int i = 1; i <= n; ++i) out.push_back(involute_point(tooth, from - (from - to) * i / n).at);
}

}  // namespace

double tip_half_angle(const GeneratedRoot& g, double tip_r) {
  return g.half_thickness_angle - inv(trig::acos(g.base_r / tip_r));
}

std::vector<Vec> generated_half_tooth(const GeneratedRoot& g, double tip_r, double e) {
  const Tooth tooth = flank_of(g, tip_r);
  std::vector<Vec> out;
  const double tip_angle = tip_half_angle(g, tip_r);
  const int tip = steps(tip_angle, arc_step(tip_r, e));
  for (int i = 0; i <= tip; ++i) out.push_back(polar(tip_r, tip_angle * i / tip));
  // The involute's radius of curvature is rb t: a chord of dt there strays rb t dt^2 / 8. A
  // vertex on the pitch circle, where the tooth has one, keeps its thickness there exact.
  const double tip_roll = roll_at(tooth, tip_r);
  const double low_roll = roll_at(tooth, g.flank_r);
  const double step = std::sqrt(8 * e / (g.base_r * tip_roll));
  if (g.flank_r < g.pitch_r && g.pitch_r < tip_r) {
    const double pitch_roll = roll_at(tooth, g.pitch_r);
    append_involute(out, tooth, tip_roll, pitch_roll, step);
    append_involute(out, tooth, pitch_roll, low_roll, step);
  } else {
    append_involute(out, tooth, tip_roll, low_roll, step);
  }
  const std::vector<Vec> root = generated_root_points(g, e);
  out.insert(out.end(), root.begin(), root.end());
  return out;
}

}  // namespace ruota::workshop
