#pragma once
// A drawing as SVG 1.1: width and height in mm with a viewBox in mm (y upwards, as in the DXF,
// so both show it alike), the title and description, each outline as one even-odd path with a
// laser's hairline, its holes subpaths of it, so a program that fills each path leaves them
// open; no script, no external reference.
#include <string>

#include "export/drawing.h"

namespace ruota {

std::string svg_of(const Drawing& drawing);

}  // namespace ruota
