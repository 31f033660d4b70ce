#include "export/sheet_layout.h"

namespace ruota {

namespace {

// The fewest tiles of `part` overlapping by kTileOverlap that cover `length`; at least one.
std::int64_t tiles_over(std::int64_t length, std::int64_t part) {
  const std::int64_t step = part - kTileOverlap;
  const std::int64_t beyond_one = length - part;
  if (beyond_one <= 0) return 1;
  return 1 + (beyond_one + step - 1) / step;
}

}  // namespace

GridPoint paper_size(Paper paper) {
  return paper == Paper::a4 ? GridPoint{grid_mm(210), grid_mm(297)}
                            : GridPoint{grid_mm(8.5 * 25.4), grid_mm(11 * 25.4)};
}

const char* paper_name(Paper paper) {
  return paper == Paper::a4 ? "A4" : "Letter";
}

SheetLayoutOrReason sheet_layout(Paper paper, GridPoint low, GridPoint high,
                                 std::int64_t band_height) {
  SheetLayout l;
  l.page = paper_size(paper);
  l.part_low = {kSheetMargin, kSheetMargin};
  l.part_high = {l.page.x - kSheetMargin, l.page.y - kSheetMargin};
  l.band_height = band_height;
  const GridPoint part = {l.part_high.x - l.part_low.x, l.part_high.y - l.part_low.y};
  const GridPoint size = {high.x - low.x, high.y - low.y};
  const std::int64_t columns = tiles_over(size.x, part.x);
  const std::int64_t rows = tiles_over(size.y + band_height, part.y);
  if (columns * rows > kMaxSheetPages)
    return {std::nullopt, "the drawing would take " + std::to_string(columns * rows) +
                              " pages of " + paper_name(paper) + " (" + std::to_string(columns) +
                              " across, " + std::to_string(rows) + " down), more than " +
                              std::to_string(kMaxSheetPages)};
  l.columns = static_cast<int>(columns);
  l.rows = static_cast<int>(rows);
  // The tiles' grid, centred across the drawing; down it, the drawing is centred below the band.
  const GridPoint step = {part.x - kTileOverlap, part.y - kTileOverlap};
  const GridPoint covered = {columns * step.x + kTileOverlap, rows * step.y + kTileOverlap};
  const std::int64_t left = (low.x + high.x) / 2 - covered.x / 2;
  const std::int64_t top = (low.y + high.y) / 2 + (covered.y + band_height) / 2;
  for (int r = 0; r < l.rows; ++r) {
    for (int c = 0; c < l.columns; ++c) {
      SheetTile t;
      t.row = r;
      t.column = c;
      t.low = {left + c * step.x, top - r * step.y - part.y};
      t.high = {t.low.x + part.x, t.low.y + part.y};
      t.offset = {l.part_low.x - t.low.x, l.part_low.y - t.low.y};
      l.tiles.push_back(t);
    }
  }
  return {l, {}};
}

}  // namespace ruota
