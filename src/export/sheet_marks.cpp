#include "export/sheet_marks.h"

#include "export/drawing_form.h"

namespace ruota {

namespace {

constexpr std::int64_t kCropGap = grid_mm(1);  // between the part's corner and its marks
constexpr std::int64_t kCropLength = grid_mm(6);
constexpr std::int64_t kRegistrationArm = grid_mm(3);

void line(PdfContent& content, GridPoint from, GridPoint to) {
  content.move_to(from);
  content.line_to(to);
}

}  // namespace

void draw_crop_marks(PdfContent& content, const SheetLayout& layout) {
  const std::int64_t xs[] = {layout.part_low.x, layout.part_high.x};
  const std::int64_t ys[] = {layout.part_low.y, layout.part_high.y};
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      const std::int64_t x = xs[i], y = ys[j];
      const std::int64_t out_x = i == 0 ? -1 : 1, out_y = j == 0 ? -1 : 1;
      line(content, {x + out_x * kCropGap, y}, {x + out_x * (kCropGap + kCropLength), y});
      line(content, {x, y + out_y * kCropGap}, {x, y + out_y * (kCropGap + kCropLength)});
    }
  }
  content.stroke();
}

std::vector<GridPoint> registration_points(const SheetLayout& layout, const SheetTile& tile) {
  const std::int64_t width = tile.high.x - tile.low.x, height = tile.high.y - tile.low.y;
  const std::int64_t half = kTileOverlap / 2;
  std::vector<GridPoint> points;
  const auto across = [&](std::int64_t x) {
    points.push_back({x, tile.low.y + height / 4});
    points.push_back({x, tile.low.y + height * 3 / 4});
  };
  const auto along = [&](std::int64_t y) {
    points.push_back({tile.low.x + width / 4, y});
    points.push_back({tile.low.x + width * 3 / 4, y});
  };
  if (tile.column > 0) across(tile.low.x + half);
  if (tile.column + 1 < layout.columns) across(tile.high.x - half);
  if (tile.row > 0) along(tile.high.y - half);
  if (tile.row + 1 < layout.rows) along(tile.low.y + half);
  return points;
}

void draw_registration_marks(PdfContent& content, const SheetLayout& layout,
                             const SheetTile& tile) {
  const std::vector<GridPoint> points = registration_points(layout, tile);
  if (points.empty()) return;
  for (const GridPoint& p : points) {
    const GridPoint at = {p.x + tile.offset.x, p.y + tile.offset.y};
    append_circle(content, at, kRegistrationRadius);
    line(content, {at.x - kRegistrationArm, at.y}, {at.x + kRegistrationArm, at.y});
    line(content, {at.x, at.y - kRegistrationArm}, {at.x, at.y + kRegistrationArm});
  }
  content.stroke();
}

}  // namespace ruota
