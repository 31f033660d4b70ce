#pragma once
// The marks of a tile's page: crop marks at the corners of its part, outside it, and
// registration marks in the strips it shares with its neighbours, where both pages show them at
// the same point of the drawing.
#include <vector>

#include "export/pdf_content.h"
#include "export/sheet_layout.h"

namespace ruota {

inline constexpr std::int64_t kRegistrationRadius = grid_mm(2);

void draw_crop_marks(PdfContent& content, const SheetLayout& layout);

// The registration marks' centres of `tile`, in the drawing's coordinates: two in the middle of
// each strip shared with a neighbour, a quarter and three quarters along it.
std::vector<GridPoint> registration_points(const SheetLayout& layout, const SheetTile& tile);

void draw_registration_marks(PdfContent& content, const SheetLayout& layout, const SheetTile& tile);

}  // namespace ruota
