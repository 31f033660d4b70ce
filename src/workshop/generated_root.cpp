#include "workshop/generated_root.h"

#include <cmath>

#include "maths/trig.h"
#include "workshop/chord_steps.h"
#include "workshop/involute.h"

namespace ruota::workshop {

namespace {

// The wheel's turn when the corner's normal at theta passes through I: the corner's centre is
// then (yc - r) tan theta to the left of I.
double turn_at(const GeneratedRoot& g, double theta) {
  return (g.corner_u + (g.corner_y - g.pitch_r) * tangent(theta)) / g.pitch_r;
}

// The fillet's point in the fixed frame: rho from the corner's centre along its normal at theta,
// (sin theta, -cos theta).
Vec fixed_fillet_point(const GeneratedRoot& g, double theta) {
  const double s = trig::sin(theta), c = trig::cos(theta);
  const Vec centre{(g.pitch_r - g.corner_y) * (s / c), g.corner_y};
  return centre + g.corner_r * Vec{s, -c};
}

// How much farther into the tooth the fillet cuts than the involute at the same radius.
double beyond_involute(const GeneratedRoot& g, double theta) {
  const SpacePoint p = fillet_point(g, theta);
  if (p.radius < g.base_r) return 1;  // no involute there: the fillet is the outline
  return p.from_centre - involute_from_centre(g, p.radius);
}

// Where the undercutting fillet crosses the involute, searched from the root up: a scan, then
// halving. Every check asks for it, so the scan is short; the fillet runs into the involute once.
double crossing(const GeneratedRoot& g) {
  constexpr int kSamples = 64;
  double below = 0;
  for (int i = 1; i <= kSamples; ++i) {
    const double theta = g.theta_flank * i / kSamples;
    if (beyond_involute(g, theta) <= 0) {
      double above = theta;
      for (int k = 0; k < 200; ++k) {
        const double mid = below + (above - below) / 2;
        if (!(mid != below && mid != above)) break;
        (beyond_involute(g, mid) > 0 ? below : above) = mid;
      }
      return below;
    }
    below = theta;
  }
  return g.theta_flank;
}

Vec in_outline_frame(const GeneratedRoot& g, SpacePoint p) {
  return polar(p.radius, g.half_pitch_angle - p.from_centre);
}

// The fillet between theta a and b as chords within e: halved until the curve's points at a
// quarter, half and three quarters of the way lie within e of the chord.
void append_fillet(std::vector<Vec>& out, const GeneratedRoot& g, double a, double b, double e,
                   int depth) {
  const Vec from = in_outline_frame(g, fillet_point(g, a));
  const Vec to = in_outline_frame(g, fillet_point(g, b));
  const Vec chord = to - from;
  const double length = std::sqrt(dot(chord, chord));
  bool near = depth >= 40;
  if (!near) {
    near = true;
    for (const double share : {0.25, 0.5, 0.75}) {
      const Vec p = in_outline_frame(g, fillet_point(g, a + (b - a) * share)) - from;
      const double off =
          length > 0 ? std::fabs(p.x * chord.y - p.y * chord.x) / length : std::sqrt(dot(p, p));
      if (off > e) near = false;
    }
  }
  if (near) {
    out.push_back(to);
    return;
  }
  const double mid = a + (b - a) / 2;
  append_fillet(out, g, a, mid, e, depth + 1);
  append_fillet(out, g, mid, b, e, depth + 1);
}

}  // namespace

GeneratedRoot generated_root(const ToothForm& tooth, double module, int teeth) {
  const double a = tooth.pressure_angle;
  const double sin_a = trig::sin(a), cos_a = trig::cos(a), tan_a = sin_a / cos_a;
  GeneratedRoot g;
  g.pitch_r = module * teeth / 2;
  g.base_r = g.pitch_r * cos_a;
  g.half_pitch_angle = kPi / teeth;
  const double thickness = module * (kPi / 2 + 2 * tooth.shift * tan_a) - tooth.backlash;
  g.half_thickness_angle = thickness / (2 * g.pitch_r) + (tan_a - a);
  // The cutter: its reference line x m out from the pitch line, its tooth pi m / 2 + backlash
  // thick there, its tip hf below it.
  const double reference_y = g.pitch_r + tooth.shift * module;
  const double tip_y = reference_y - tooth.rack.dedendum * module;
  g.root_r = tip_y;
  g.corner_r = cutter_tip_radius(tooth, module);
  g.corner_y = tip_y + g.corner_r;
  const double cutter_half = (kPi * module / 2 + tooth.backlash) / 2;
  g.corner_u = cutter_half - (reference_y - g.corner_y) * tan_a - g.corner_r / cos_a;
  if (g.corner_u < 0) g.corner_u = 0;  // a full-round tip, to the rounding
  g.phi_root = g.corner_u / g.pitch_r;
  // The flank's lowest point, where the corner meets it, lies this far below the pitch line and
  // touches the wheel on the line of action r sin a - depth / sin a from the base circle's
  // tangent point; short of it, undercut.
  const double depth = g.pitch_r - (g.corner_y - g.corner_r * sin_a);
  const double roll = g.pitch_r * sin_a - depth / sin_a;
  g.undercut = roll < 0;
  g.theta_flank = kPi / 2 - a;
  if (g.undercut) {
    g.theta_flank = crossing(g);
    g.flank_r = fillet_point(g, g.theta_flank).radius;
  } else {
    g.flank_r = std::sqrt(g.base_r * g.base_r + roll * roll);
  }
  return g;
}

SpacePoint fillet_point(const GeneratedRoot& g, double theta) {
  const Vec p = fixed_fillet_point(g, theta);
  // The wheel has turned by phi: a point of the fixed frame lies phi back in the wheel's.
  return {std::sqrt(dot(p, p)), kPi / 2 - angle_of(p) + turn_at(g, theta)};
}

double involute_from_centre(const GeneratedRoot& g, double r) {
  const double q = g.base_r / r;
  const double tan_r = std::sqrt(1 / (q * q) - 1);
  return g.half_pitch_angle - (g.half_thickness_angle - (tan_r - trig::acos(q)));
}

std::vector<Vec> generated_root_points(const GeneratedRoot& g, double e) {
  std::vector<Vec> out;
  append_fillet(out, g, g.theta_flank, 0, e, 0);
  const double sweep = g.phi_root;  // the root circle from the fillet's foot to the middle
  const int n = steps(sweep, arc_step(g.root_r, e));
  for (int i = 1; i <= n; ++i)
    out.push_back(in_outline_frame(g, {g.root_r, sweep - sweep * i / n}));
  return out;  // a full-round tip's fillet ends in the middle itself
}

}  // namespace ruota::workshop
