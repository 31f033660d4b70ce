#pragma once
// The outline as the files a laser, a router, a printer or a CAD program opens, in mm, 1:1:
// the same bytes on every machine (the vertices are on outline.h's 10 nm grid, written exactly).
#include <string>

#include "workshop/outline.h"

namespace ruota {

// SVG 1.1: width and height in mm with a viewBox in mm (y upwards, as in the DXF, so both show
// the wheel alike), a <title> naming the wheel, the outline as one path and the bore as another;
// no script, no external reference.
std::string svg_outline(const Outline& outline);

// ASCII DXF R2000 in mm: the outline as one closed LWPOLYLINE, the bore as a CIRCLE.
std::string dxf_outline(const Outline& outline);

// "Ruota di 20 denti, modulo 3 mm": the wheel named in the files.
std::string outline_title(const Outline& outline);

}  // namespace ruota
