#pragma once
// A drawing as the content of a PDF form: its outlines and holes as one path filled light grey
// by the even-odd rule (so a bore is a hole) and stroked with a hairline, and a centre mark at
// each outline's origin, all in the drawing's own coordinates. Every page that shows the drawing
// draws this one form, moved and clipped.
#include <string>

#include "export/drawing.h"
#include "export/pdf_content.h"

namespace ruota {

inline constexpr std::int64_t kCentreMarkArm = grid_mm(4);

std::string drawing_form_content(const Drawing& drawing);

// A circle as eight cubic Béziers, within 5 millionths of its radius of the true circle.
void append_circle(PdfContent& content, GridPoint centre, std::int64_t radius);

}  // namespace ruota
