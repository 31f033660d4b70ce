#pragma once
// The outline as the files a laser, a router, a printer or a CAD program opens, in mm, 1:1:
// the same bytes on every machine (the vertices are on the 10 nm grid, written exactly). The
// outline is drawn once; export/'s writers spell the drawing.
#include <string>

#include "export/drawing.h"
#include "workshop/outline.h"

namespace ruota::workshop {

// The outline centred on the origin, its bore a hole, on a square sheet half a millimetre
// wider than the tip circle all round, so a stroke at the tips is not cut; described by its
// tooth (tooth_name.h) and figures: "dente ISO 53 profilo A, 20°, spostamento 0, DE 66 mm,
// DI 52.5 mm, gioco 0.1 mm, foro 10 mm" (module 3, 20 teeth, backlash 0.1 mm, bore 10 mm). It
// points into `outline`, which must outlive it.
Drawing drawing_of(const Outline& outline);

// SVG 1.1 and ASCII DXF R2000 (export/svg_writer.h, export/dxf_writer.h), the bytes of the
// files: the same on every machine.
std::string svg_outline(const Outline& outline);
std::string dxf_outline(const Outline& outline);

// "Ruota di 20 denti, modulo 3 mm": the wheel named in the files.
std::string outline_title(const Outline& outline);

}  // namespace ruota::workshop
