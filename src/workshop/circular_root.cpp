#include "workshop/circular_root.h"

#include <cmath>

#include "workshop/chord_steps.h"

namespace ruota::workshop {

namespace {

// |T + rho n| = rf + rho gives rho = (|T|^2 - rf^2) / (2 (rf - T.n)).
Fillet fillet_touching_at(const Tooth& tooth, const BasicRack& rack, double r) {
  Fillet f;
  f.touch_r = r;
  f.touch = flank_at(tooth, r);
  const double below = tooth.root_r - dot(f.touch.at, f.touch.normal);
  if (!(below > 0)) return f;
  f.radius = (dot(f.touch.at, f.touch.at) - tooth.root_r * tooth.root_r) / (2 * below);
  f.centre = f.touch.at + f.radius * f.touch.normal;
  f.fits = f.radius >= 0 && f.radius <= rack.tip_radius * tooth.module &&
           angle_of(f.centre) <= tooth.half_pitch_angle;
  return f;
}

}  // namespace

// The radius and the angle of the centre grow with the height where the fillet touches.
Fillet root_fillet(const Tooth& tooth, const BasicRack& rack) {
  double low = tooth.root_r;
  // Below where a standard mate's tip reaches.
  double high = tooth.pitch_r - kIsoRack.addendum * tooth.module;
  if (fillet_touching_at(tooth, rack, high).fits) return fillet_touching_at(tooth, rack, high);
  for (int i = 0; i < 100 && low < high; ++i) {
    const double mid = low + (high - low) / 2;
    if (!(mid > low && mid < high)) break;
    (fillet_touching_at(tooth, rack, mid).fits ? low : high) = mid;
  }
  return fillet_touching_at(tooth, rack, low);
}

RootChords root_chords(const Tooth& tooth, const Fillet& fillet, double e) {
  RootChords c;
  c.fillet_from = angle_of(fillet.touch.at - fillet.centre);
  c.fillet_sweep = angle_of(fillet.centre) + kPi - c.fillet_from;
  while (c.fillet_sweep > kPi) c.fillet_sweep -= 2 * kPi;
  while (c.fillet_sweep < -kPi) c.fillet_sweep += 2 * kPi;
  if (fillet.radius > 0) c.fillet = steps(std::fabs(c.fillet_sweep), arc_step(fillet.radius, e));
  c.root_from = angle_of(fillet.centre);
  c.root = steps(tooth.half_pitch_angle - c.root_from, arc_step(tooth.root_r, e));
  return c;
}

void append_root(std::vector<Vec>& out, const Tooth& tooth, const Fillet& fillet,
                 const RootChords& c) {
  for (int i = 1; i <= c.fillet; ++i)
    out.push_back(fillet.centre +
                  polar(fillet.radius, c.fillet_from + c.fillet_sweep * i / c.fillet));
  const double root_sweep = tooth.half_pitch_angle - c.root_from;
  for (int i = 1; i < c.root; ++i)
    out.push_back(polar(tooth.root_r, c.root_from + root_sweep * i / c.root));
  out.push_back(polar(tooth.root_r, tooth.half_pitch_angle));
}

}  // namespace ruota::workshop
