// The tiles of a sheet: each page shows its part at 1:1 in the page's printed part, the parts
// cover the drawing with 10 mm shared between neighbours, and the first page's band stays free.
#include "export/sheet_layout.h"

#include <gtest/gtest.h>

namespace ruota {
namespace {

TEST(SheetLayout, TilesCoverTheDrawingAndLeaveTheBandFree) {
  const struct {
    Paper paper;
    GridPoint low, high;
    std::int64_t band;
    int columns, rows;
  } cases[] = {
      {Paper::a4, {-grid_mm(30), -grid_mm(30)}, {grid_mm(30), grid_mm(30)}, grid_mm(90), 1, 1},
      {Paper::a4, {0, 0}, {grid_mm(180), grid_mm(177)}, grid_mm(90), 1, 1},  // just fits
      {Paper::a4, {0, 0}, {grid_mm(180.01), grid_mm(10)}, grid_mm(90), 2, 1},
      {Paper::a4, {0, 0}, {grid_mm(10), grid_mm(177.01)}, grid_mm(90), 1, 2},
      {Paper::letter,
       {-grid_mm(201.7), -grid_mm(201.7)},
       {grid_mm(201.7), grid_mm(201.7)},
       grid_mm(95),
       3,
       3},
      {Paper::a4,
       {-grid_mm(500.5), -grid_mm(500.5)},
       {grid_mm(500.5), grid_mm(500.5)},
       grid_mm(120),
       6,
       5},
      {Paper::letter,
       {-grid_mm(500.5), -grid_mm(500.5)},
       {grid_mm(500.5), grid_mm(500.5)},
       grid_mm(120),
       6,
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.high.x - c.low.x) + " x " + std::to_string(c.high.y - c.low.y));
    const SheetLayoutOrReason got = sheet_layout(c.paper, c.low, c.high, c.band);
    ASSERT_TRUE(got.layout) << got.reason;
    const SheetLayout& l = *got.layout;
    EXPECT_EQ(l.columns, c.columns);
    EXPECT_EQ(l.rows, c.rows);
    ASSERT_EQ(l.tiles.size(), static_cast<std::size_t>(c.columns * c.rows));
    const SheetTile& first = l.tiles.front();
    const SheetTile& last = l.tiles.back();
    // The parts reach past the drawing on every side, and past the band above it.
    EXPECT_LE(first.low.x, c.low.x);
    EXPECT_GE(last.high.x, c.high.x);
    EXPECT_GE(first.high.y - c.band, c.high.y);
    EXPECT_LE(last.low.y, c.low.y);
    for (const SheetTile& t : l.tiles) {
      // At 1:1 on the page's printed part.
      EXPECT_EQ(t.low.x + t.offset.x, l.part_low.x);
      EXPECT_EQ(t.low.y + t.offset.y, l.part_low.y);
      EXPECT_EQ(t.high.x + t.offset.x, l.part_high.x);
      EXPECT_EQ(t.high.y + t.offset.y, l.part_high.y);
      const std::size_t i = static_cast<std::size_t>(t.row * l.columns + t.column);
      EXPECT_EQ(&l.tiles[i], &t);  // row by row
      if (t.column + 1 < l.columns) {
        EXPECT_EQ(t.high.x - l.tiles[i + 1].low.x, kTileOverlap);
        EXPECT_EQ(t.low.y, l.tiles[i + 1].low.y);
      }
      if (t.row + 1 < l.rows) {
        const SheetTile& below = l.tiles[i + static_cast<std::size_t>(l.columns)];
        EXPECT_EQ(below.high.y - t.low.y, kTileOverlap);
        EXPECT_EQ(t.low.x, below.low.x);
      }
    }
    if (l.tiles.size() == 1) {
      // Centred below the band.
      EXPECT_LE(std::abs((c.low.x + c.high.x) / 2 + first.offset.x - l.page.x / 2), 1);
      EXPECT_LE(std::abs((c.low.y + c.high.y) / 2 + first.offset.y -
                         (l.part_low.y + l.part_high.y - c.band) / 2),
                1);
    }
  }
}

TEST(SheetLayout, PaperSizes) {
  EXPECT_EQ(paper_size(Paper::a4), (GridPoint{21'000'000, 29'700'000}));
  EXPECT_EQ(paper_size(Paper::letter), (GridPoint{21'590'000, 27'940'000}));
}

}  // namespace
}  // namespace ruota
