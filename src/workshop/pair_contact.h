#pragma once
// Where the teeth of a pair meet, and where they foul: a tip below the other wheel's form circle,
// and for a ring the interferences of SDP/SI's "Elements of metric gear technology" §5.2 (the
// KHK technical reference gives the same, "Internal gear interference"). Each formula's source
// is in docs/gear_formulas.md. Lengths in mm, angles in radians; ruota's own sines only.
#include "workshop/pair.h"

namespace ruota::workshop {

// The circles of a pair in mesh at its working centre distance.
struct MeshCircles {
  PairTeeth teeth;
  double centres = 0;         // a, mm
  double working_angle = 0;   // aw
  double tip1 = 0, tip2 = 0;  // diameters as cut (a ring's tip inside its pitch circle)
  double form1 = 0, form2 = 0;
};

// A tip meets the other wheel's flank below its form circle, where the involute has stopped
// (an undercut wheel's where the undercut ends), or past its base circle's tangent point on the
// line of action: the contact there at g = a sin aw - sqrt(ra^2 - rb^2) from that tangent point,
// on the diameter 2 sqrt(rb^2 + g^2). External pairs both ways; a ring's tip on its pinion.
bool involute_interference(const MeshCircles& mesh);

// A ring's tip circle inside its base circle: no involute at its tips.
bool ring_tip_inside_base(const MeshCircles& mesh);

// A ring, as its pinion leaves the mesh: the pinion's tip fouls the ring's unless
// theta1 z1/z2 + inv aw - inv aa2 >= theta2, theta1 = acos((ra2^2 - ra1^2 - a^2)/(2 a ra1)) +
// inv aa1 - inv aw, theta2 = acos((a^2 + ra2^2 - ra1^2)/(2 a ra2)) (SDP/SI (5-6), (5-7)). A
// standard ring of 20° trochoid-interferes 8 teeth more than its pinion, not 9.
bool trochoid_interference(const MeshCircles& mesh);

// A ring whose pinion cannot be put in radially, the tips catching (trimming interference),
// unless theta1 + inv aa1 - inv aw >= (z2/z1)(theta2 + inv aa2 - inv aw), theta1 =
// asin sqrt((1 - (cos aa1/cos aa2)^2)/(1 - (z1/z2)^2)), theta2 = asin sqrt(((cos aa2/cos aa1)^2
// - 1)/((z2/z1)^2 - 1)) (SDP/SI (5-9), (5-10)): standard teeth at 20° of 34 and 50 catch, of 34
// and 51 do not.
bool tip_interference(const MeshCircles& mesh);

}  // namespace ruota::workshop
