#pragma once
// The fixed picture of one tooth: 29 lines and arcs placed from the reference point (X, Y) and
// the arc angles ANG to ANG8 of RUOTA.
#include "console/console.h"
#include "gear/ruota.h"

namespace ruota {

// Sets the reference point and the arc angles the picture is drawn from.
void set_picture_references(RUOTA& r);

// Draws the 29 primitives in order; where two cover a pixel the later one shows.
void draw_tooth_picture(Console& con, const RUOTA& r);

}  // namespace ruota
