#pragma once
// Where a sheet's drawing goes: at 1:1 on one page, or cut into tiles of the same paper that
// overlap by kTileOverlap, the first page's top kept free for the data table. One page is the
// grid of one tile. Lengths in grid units (export/grid.h), the page's origin at its lower left.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/grid.h"
#include "export/sheet.h"

namespace ruota {

inline constexpr std::int64_t kSheetMargin = grid_mm(15);  // room for the marks and a printer
inline constexpr std::int64_t kTileOverlap = grid_mm(10);
inline constexpr int kMaxSheetPages = 35;  // a wheel 1 m across takes 30 on A4 or Letter

// 210 x 297 mm, or 8.5 x 11 in.
GridPoint paper_size(Paper paper);
const char* paper_name(Paper paper);  // "A4", "Letter"

struct SheetTile {
  int row = 0, column = 0;  // from 0, rows from the top
  GridPoint low, high;      // the part of the drawing it shows, in the drawing's coordinates
  GridPoint offset;         // what a point of the drawing adds to fall on its place on the page
};

struct SheetLayout {
  GridPoint page;      // the paper's size
  GridPoint part_low;  // the printed part of each page, inside the margins
  GridPoint part_high;
  std::int64_t band_height = 0;  // at the top of the first page's part, free of the drawing
  int rows = 1, columns = 1;
  std::vector<SheetTile> tiles;  // row by row, from the top left
};

struct SheetLayoutOrReason {
  std::optional<SheetLayout> layout;
  std::string reason;  // one line of English without a full stop
};

// The drawing of the box `low`..`high` on `paper`, below a band of `band_height` on the first
// page, or why it would take more than kMaxSheetPages pages.
SheetLayoutOrReason sheet_layout(Paper paper, GridPoint low, GridPoint high,
                                 std::int64_t band_height);

}  // namespace ruota
