#pragma once
// A tooth named in the program's Italian, as the outline's files, the window's title and the
// workshop's text name it.
#include <string>

#include "workshop/rack.h"

namespace ruota::workshop {

// "ISO 53 profilo A", "dente della tabella".
std::string rack_words(const BasicRack& rack);
// The pressure angle in degrees as --alpha names it (20, 14.5, 25), from its radians.
double pressure_angle_degrees(double radians);
// "dente ISO 53 profilo A, 20°, spostamento +0.3" (the shift to 10 nm of a module's worth of
// decimals, as the files' lengths are written; "spostamento 0" unshifted).
std::string tooth_name(const ToothForm& tooth);

}  // namespace ruota::workshop
