#pragma once
// The rack cutter as a solid, for the tests of what it cuts: built from the rack's own
// definition (its tooth a trapezoid, its rounded tip that trapezoid shrunk by rho and grown
// back), with the C library's sines and no formula of the code under test. What a wheel's
// outline must be is found by brute force: a point is on the cut surface when the cutter, rolled
// through every position, comes to it and no farther.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "outline_reading.h"
#include "workshop/rack.h"

namespace ruota::workshop::testing {

// The signed distance from p to the convex polygon `v` (counter-clockwise): negative inside.
inline double signed_distance(P p, const std::vector<P>& v) {
  double nearest = INFINITY;
  bool inside = true;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const P a = v[i], b = v[(i + 1) % v.size()];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
    nearest = std::min(nearest, std::hypot(p.x - a.x - t * ex, p.y - a.y - t * ey));
    if (ex * (p.y - a.y) - ey * (p.x - a.x) < 0) inside = false;
  }
  return inside ? -nearest : nearest;
}

// What cuts the wheel: its teeth, its pressure angle in degrees, its shift and backlash.
struct CutWheel {
  int teeth;
  double module, degrees, shift, backlash;
  BasicRack rack = kIsoRack;
};

// The rack cutter in the fixed frame (the pitch line at y = r, tangent at the space's centre),
// built from the rack's definition: the tooth pi m / 2 + backlash thick on the reference line
// x m above the pitch line, flanks at the pressure angle, the tip hf below, its corners rounded
// by the largest radius up to rho* m that fits.
struct Cutter {
  double r, pitch, rho;
  int teeth;
  std::vector<P> core;  // the tooth shrunk by rho, truncated well above the wheel

  explicit Cutter(const CutWheel& c) : teeth(c.teeth) {
    const double a = c.degrees * std::numbers::pi / 180;
    const double m = c.module;
    r = c.teeth * m / 2;
    pitch = std::numbers::pi * m;
    const double reference = r + c.shift * m;
    const double tip = reference - c.rack.dedendum * m;
    const double half = (std::numbers::pi * m / 2 + c.backlash) / 2;
    const double fits =
        (half - c.rack.dedendum * m * std::tan(a)) / (1 / std::cos(a) - std::tan(a));
    rho = std::min(c.rack.tip_radius * m, fits);
    const auto core_half = [&](double y) {
      return std::max(0.0, half + (y - reference) * std::tan(a) - rho / std::cos(a));
    };
    const double low = tip + rho, high = reference + 3 * m;
    core = {{-core_half(low), low},
            {core_half(low), low},
            {core_half(high), high},
            {-core_half(high), high}};
  }

  // Positive outside every cutter tooth when the wheel has turned by phi.
  double distance(P space_frame, double phi) const {
    const P p{space_frame.x * std::cos(phi) - space_frame.y * std::sin(phi),
              space_frame.x * std::sin(phi) + space_frame.y * std::cos(phi)};
    double d = INFINITY;
    for (int k = -1; k <= 1; ++k) {
      const P q{p.x + r * phi - k * pitch, p.y};
      d = std::min(d, signed_distance(q, core) - rho);
    }
    return d;
  }

  // The least distance over the whole roll: 0 on the cut surface, negative where cut away.
  double least_over_roll(P space_frame) const {
    const double reach = std::min(1.5, 24.0 / teeth);
    constexpr int kSamples = 3000;
    const double step = 2 * reach / kSamples;
    double best_phi = -reach, best = INFINITY;
    for (int i = 0; i <= kSamples; ++i) {
      const double phi = -reach + step * i;
      if (const double d = distance(space_frame, phi); d < best) best = d, best_phi = phi;
    }
    double lo = best_phi - step, hi = best_phi + step;
    for (int i = 0; i < 100; ++i) {
      const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
      (distance(space_frame, m1) < distance(space_frame, m2) ? hi : lo) = (m1 + m2) / 2;
    }
    return std::min(best, distance(space_frame, (lo + hi) / 2));
  }
};

// A point of the wheel's frame (tooth 0 on +x, the spaces on odd multiples of pi/z) in the
// frame of its nearest space (that space on +y).
inline P nearest_space_frame(P p, int teeth) {
  const double pi = std::numbers::pi;
  const double k = std::round((std::atan2(p.y, p.x) * teeth / pi - 1) / 2);
  const double turn = pi / 2 - (2 * k + 1) * pi / teeth;
  return {p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)};
}

}  // namespace ruota::workshop::testing
