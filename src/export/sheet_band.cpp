#include "export/sheet_band.h"

#include <algorithm>

#include "export/pdf_text.h"
#include "export/sheet_words.h"

namespace ruota {

namespace {

constexpr int kTitleSize = 14;
constexpr int kTableSize = 9;
constexpr int kNoticeSize = 8;
constexpr std::int64_t kTitleHeight = grid_mm(9);
constexpr std::int64_t kLinePitch = grid_mm(4.5);
constexpr std::int64_t kBaselineDrop = grid_mm(3.5);  // from a line's top to its baseline
constexpr std::int64_t kColumnGap = grid_mm(5);
constexpr std::int64_t kBarPitch = grid_mm(5);
constexpr std::int64_t kBarThickness = grid_mm(1.5);
constexpr std::int64_t kTick = grid_mm(1.2);
constexpr std::int64_t kGap = grid_mm(1.5);
constexpr std::int64_t kBottomGap = grid_mm(3);

std::int64_t width_of(const std::string& winansi, int size) {
  return text_length(helvetica_width(winansi), size);
}

// `text` cut at its spaces into lines no wider than `width` (a word wider than that alone).
std::vector<std::string> wrapped(const std::string& text, std::int64_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    const std::string longer = line.empty() ? word : line + ' ' + word;
    if (!line.empty() && width_of(longer, kTableSize) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace

SheetBand sheet_band(const Sheet& sheet, std::int64_t width) {
  SheetBand band;
  band.title = winansi_of(sheet.title);
  for (const SheetRow& row : sheet.table)
    band.rows.emplace_back(winansi_of(row.label), winansi_of(row.value));
  for (const std::string& warning : sheet.warnings)
    for (std::string& line : wrapped(winansi_of(warning), width))
      band.warning_lines.push_back(std::move(line));
  band.notice = winansi_of(scaled_notice(sheet.language));
  const auto lines = static_cast<std::int64_t>(band.rows.size() + band.warning_lines.size());
  band.height = kTitleHeight + lines * kLinePitch + kGap + kLinePitch + 2 * kBarPitch + kBottomGap;
  return band;
}

void draw_band(PdfContent& content, const SheetBand& band, GridPoint top_left) {
  const std::int64_t left = top_left.x;
  std::int64_t y = top_left.y;
  content.gray_fill("0");
  content.text("F2", kTitleSize, {left, y - grid_mm(5.5)}, band.title);
  y -= kTitleHeight;
  // The figures right-aligned in a column after the widest label.
  std::int64_t labels = 0, values = 0;
  for (const auto& [label, value] : band.rows) {
    labels = std::max(labels, width_of(label, kTableSize));
    values = std::max(values, width_of(value, kTableSize));
  }
  const std::int64_t right = left + labels + kColumnGap + values;
  for (const auto& [label, value] : band.rows) {
    content.text("F1", kTableSize, {left, y - kBaselineDrop}, label);
    content.text("F1", kTableSize, {right - width_of(value, kTableSize), y - kBaselineDrop}, value);
    y -= kLinePitch;
  }
  for (const std::string& line : band.warning_lines) {
    content.text("F1", kTableSize, {left, y - kBaselineDrop}, line);
    y -= kLinePitch;
  }
  y -= kGap;
  content.text("F1", kNoticeSize, {left, y - kBaselineDrop}, band.notice);
  y -= kLinePitch;
  // Each bar a ruler: centimetres marked above the first, inches below the second.
  struct Bar {
    std::int64_t length, division, tick;
    const char* name;
  };
  const Bar bars[] = {{kMetricBar, kMetricBar / 10, kTick, "100 mm"},
                      {kInchBar, kInchBar / 4, -kTick, "4 in"}};
  for (const Bar& bar : bars) {
    const std::int64_t bottom = y - kBarPitch + (kBarPitch - kBarThickness) / 2;
    const std::int64_t top = bottom + kBarThickness;
    content.rectangle({left, bottom}, {left + bar.length, top});
    content.fill();
    const std::int64_t edge = bar.tick > 0 ? top : bottom;
    for (std::int64_t x = left; x <= left + bar.length; x += bar.division) {
      content.move_to({x, edge});
      content.line_to({x, edge + bar.tick});
    }
    content.stroke();
    content.text("F1", kNoticeSize, {left + kInchBar + grid_mm(3), bottom}, bar.name);
    y -= kBarPitch;
  }
}

}  // namespace ruota
