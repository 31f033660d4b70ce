#pragma once
// A drawing as an ASCII DXF R2000 in mm: each outline as one closed LWPOLYLINE, each hole as a
// CIRCLE, the title as a comment.
#include <string>

#include "export/drawing.h"

namespace ruota {

std::string dxf_of(const Drawing& drawing);

}  // namespace ruota
