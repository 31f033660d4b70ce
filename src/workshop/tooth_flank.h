#pragma once
// One tooth's upper flank in the wheel's frame: tooth 0 is centred on +x, the space between it
// and the next one on the angle pi/z. Above the base circle the flank is the involute; below it,
// a radial line. Lengths in mm, angles in radians; nothing is refused (outline.h checks the
// tooth first).
#include "workshop/plane.h"

namespace ruota::workshop {

struct Tooth {
  double tip_r, root_r, base_r, pitch_r;  // mm
  double base_half_angle;                 // psi at the base circle: s/d + inv a
  double half_pitch_angle;                // pi/z
  double module;                          // mm
};

// A point of the flank, and the flank's normal there, pointing away from the tooth.
struct FlankPoint {
  Vec at;
  Vec normal;
};

// The involute's point at roll angle t (t >= 0: r = rb sqrt(1 + t^2)): the involute starts at
// the base circle at the angle base_half_angle and unwinds towards the tooth's centre line, at
// the angle base_half_angle - inv a where it crosses the circle of pressure angle a (t = tan a).
FlankPoint involute_point(const Tooth& tooth, double t);
// The roll angle at radius r, sqrt((r / rb)^2 - 1); 0 at and below the base circle. On the
// pitch circle it is tan 20° for a 20° wheel.
double roll_at(const Tooth& tooth, double r);
// The flank at radius r: the involute, or below the base circle the radial line at
// base_half_angle.
FlankPoint flank_at(const Tooth& tooth, double r);

}  // namespace ruota::workshop
