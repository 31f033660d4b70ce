#pragma once
// A pair's two outlines in one plane, as they mesh: the wheel on the origin, its tooth 0 on the
// +x axis, the mate on the +x axis at the working centre distance, turned so that the wheel's
// tooth sits centred in a gap of the mate. Each is workshop/outline.h's outline of its own
// shift, its tip shortened as the pair has it (mate.h). Lengths in mm.
#include <string>
#include <vector>

#include "export/drawing.h"
#include "workshop/mate.h"
#include "workshop/outline.h"

namespace ruota::workshop {

struct PairOutline {
  Outline wheel;
  Outline mate;  // about its own centre, its tooth 0 on its +x axis, before the turn
  double centre_distance = 0;
  double mate_turn = 0;  // radians, counter-clockwise: pi - pi/z2, a gap facing the wheel
  std::vector<GridPoint> mate_points;  // the mate's outline turned, about its centre
  GridPoint mate_centre{};             // (a, 0) on the grid
};

// The outlines of `mate`'s pair. `backlash` is the pair's, circumferential on the working pitch
// circle: each tooth is jt/2 thinner there, so jt/2 a0/a on its own pitch circle (the thickness
// at the diameter D is D/d of a change on the pitch circle, and dw/d = a/a0 for both wheels).
// The bore and the tolerance of `request` are the wheel's; its tip is not taken, each wheel's
// is the pair's. Refused: a ring (no_outline: not outlined yet), and as wheel_outline refuses
// either wheel's outline, the mate's reason after "the mate: ".
OrReason<PairOutline> pair_outline(const Mate& mate, const OutlineRequest& request,
                                   double backlash);

// The pair drawn: DXF layers and SVG paths "wheel" and "mate", the wheel's bore a hole, on a
// sheet half a millimetre wider than both tip circles all round. It points into `pair`.
Drawing pair_drawing(const PairOutline& pair);
std::string svg_pair(const PairOutline& pair);
std::string dxf_pair(const PairOutline& pair);

// "Coppia: ruota di 20 denti e compagna di 40, modulo 2 mm, interasse 60 mm".
std::string pair_title(const PairOutline& pair);

}  // namespace ruota::workshop
