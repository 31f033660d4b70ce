#pragma once
// The root a rack cutter leaves between two teeth: as the rack rolls on the pitch circle, the
// rounded corner of its tip (radius rho, its centre hf - rho below the reference line, tangent
// to the straight flank) traces a trochoid in the wheel's frame, and the root fillet is the
// offset of that trochoid by rho; the cutter's tip line leaves the root circle. Where the
// straight flank reaches past the interference point the fillet cuts into the involute
// (undercut), and the involute starts where they cross; elsewhere it starts at the form circle,
// where the fillet meets it tangent (Litvin, "Gear geometry and applied theory", rack cutters;
// Colbourne, "The geometry of involute gears").
//
// The frame: the wheel's centre at the origin, the space between two teeth centred on +y, the
// rack's pitch line tangent to the pitch circle at I = (0, r). Turning the wheel by phi
// (counter-clockwise) moves the rack by -r phi; the cutter's right tip corner, centred at
// (uc - r phi, yc), shapes the flank on the clockwise side of the space. The corner cuts where
// its normal passes through I; the fillet is followed by that normal's angle theta from
// straight down (0, on the root circle) towards the flank's normal (pi/2 - a), which holds
// whether the corner's centre lies inside the pitch circle, on it (a large shift: the corner's
// whole arc cuts at once) or outside it.
#include <vector>

#include "workshop/plane.h"
#include "workshop/rack.h"

namespace ruota::workshop {

// A point of the space's outline: its radius, and its angle from the space's centre line.
struct SpacePoint {
  double radius = 0;       // mm
  double from_centre = 0;  // radians, towards the tooth
};

struct GeneratedRoot {
  double pitch_r = 0, base_r = 0, root_r = 0;       // mm
  double corner_u = 0, corner_y = 0, corner_r = 0;  // the corner's centre at phi = 0, its radius
  double half_pitch_angle = 0;                      // pi/z
  double half_thickness_angle = 0;                  // s/d + inv a: the involute at the base
  double phi_root = 0;     // where the corner touches the root circle: uc / r
  double theta_flank = 0;  // where the fillet meets the involute: pi/2 - a, less when undercut
  double flank_r = 0;      // the involute's first radius: the form circle, or where undercut ends
  bool undercut = false;
};

// The root of a wheel of `teeth` teeth of `module` mm cut with `tooth`'s rack, in mm and
// radians; nothing is refused (whoever draws the wheel checks its tooth first). ISO's rack at
// 20°: 8 teeth of m 1 are undercut, 20 of m 2 are not, and the table's rack undercuts 15 teeth
// of m 2 (generated_root_test's cases, each checked against the rolling cutter itself).
GeneratedRoot generated_root(const ToothForm& tooth, double module, int teeth);

// The fillet's point cut by the corner's normal at theta (0 <= theta <= theta_flank), when the
// wheel has turned by phi = (uc + (yc - r) tan theta) / r.
SpacePoint fillet_point(const GeneratedRoot& root, double theta);
// The involute flank's angle from the space's centre at radius r >= base_r.
double involute_from_centre(const GeneratedRoot& root, double r);

// The root's vertices within e of it, in the frame of outline.h (the tooth centred on +x, the
// space on pi/z): from where the fillet leaves the involute (that point not included) down the
// fillet and along the root circle to the middle of the space.
std::vector<Vec> generated_root_points(const GeneratedRoot& root, double e);

}  // namespace ruota::workshop
