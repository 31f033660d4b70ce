#pragma once
// Which tooth a wheel was cut with, and its sizes, as every workshop answer writes them: the
// JSON's "tooth", "diameters" and "thickness", and the text's rows with Italian labels.
#include <string>

#include "script/json_object.h"
#include "workshop/rack.h"
#include "workshop/tooth_sizes.h"

namespace ruota::report {

// "+0.3", "-0.25", "0": a shift as the text writes it; one worked out to four decimals,
// "+0.5481".
std::string signed_shift(double shift);

// "tooth":{"rack":"iso","pressure_angle":20,"shift":0,"addendum":2,"dedendum":2.5,
// "cutter_tip_radius":0.76,"backlash":0},"diameters":{"pitch":..,"base":..,"tip":..,"root":..,
// "form":..},"thickness":{"pitch":..,"tip":..} into `o` (lengths in mm, the shift in modules).
// A ring's form circle and tip land are not worked out: null.
void tooth_fields(json::Object& o, const workshop::ToothForm& tooth,
                  const workshop::ToothSizes& sizes, bool ring = false);

// The text's rows of the tooth (rack, pressure angle, shift) and of its sizes (pitch, base, tip,
// root and form diameters, the thickness on the pitch circle and at the tip; with `inches`, as
// report_text.h's mm writes a wheel named in diametral pitch).
std::string tooth_rows(const workshop::ToothForm& tooth);
std::string size_rows(const workshop::ToothSizes& sizes, bool inches = false);

}  // namespace ruota::report
