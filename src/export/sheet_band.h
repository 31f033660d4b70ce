#pragma once
// The first page's band: the title, the data table, the warnings, and the check bars of 100 mm
// and 4 in with the notice that tells a scaled print. Measured first, so the layout keeps it
// free of the drawing, then drawn.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "export/pdf_content.h"
#include "export/sheet.h"

namespace ruota {

inline constexpr std::int64_t kMetricBar = grid_mm(100);
inline constexpr std::int64_t kInchBar = grid_mm(4 * 25.4);

// The band's texts as WinAnsi, the warnings cut into lines that fit `width`.
struct SheetBand {
  std::string title;
  std::vector<std::pair<std::string, std::string>> rows;
  std::vector<std::string> warning_lines;
  std::string notice;
  std::int64_t height = 0;
};

SheetBand sheet_band(const Sheet& sheet, std::int64_t width);

// Draws the band with its top left corner at `top_left`.
void draw_band(PdfContent& content, const SheetBand& band, GridPoint top_left);

}  // namespace ruota
