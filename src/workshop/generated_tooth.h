#pragma once
// Half a tooth as the rack cutter leaves it, in outline.h's frame (tooth 0 centred on +x, the
// space after it on pi/z): from the tip's middle along the tip land, down the involute from the
// tip circle to where it starts (generated_root.h's flank_r: the form circle, or where undercut
// ends), then the generated root fillet and the root circle to the space's middle. Every vertex
// lies on the curves, every chord within e of them. Lengths in mm, angles in radians; nothing is
// refused (outline.h checks the tooth first: the tip above flank_r, not past the point where the
// flanks meet).
#include <vector>

#include "workshop/generated_root.h"
#include "workshop/plane.h"

namespace ruota::workshop {

// The tooth's half angle on the tip circle of radius tip_r >= base_r: psi - inv a_tip, with
// cos a_tip = rb / tip_r. m 2, z 20 with ISO's rack (tip 22 mm): 0.0315855, a land of 1.3898 mm.
double tip_half_angle(const GeneratedRoot& root, double tip_r);

std::vector<Vec> generated_half_tooth(const GeneratedRoot& root, double tip_r, double e);

}  // namespace ruota::workshop
