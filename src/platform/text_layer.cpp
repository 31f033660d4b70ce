#include "platform/text_layer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/font.h"

namespace ruota {

namespace {

int first_pixel_row(int row) {
  return (row - 1) * kCell_px;
}

// The eight pixels of a glyph row at once: byte x (the x-th pixel from the left, in memory
// order) is 0xFF where the row's bit 0x80 >> x is set.
constexpr std::array<std::uint64_t, 256> kSpread = [] {
  std::array<std::uint64_t, 256> spread{};
  for (int bits = 0; bits < 256; ++bits)
    for (int x = 0; x < kCell_px; ++x)
      if (bits & (0x80 >> x)) spread[bits] |= std::uint64_t{0xFF} << (8 * x);
  return spread;
}();
static_assert(std::endian::native == std::endian::little, "kSpread lays pixels out little-endian");

}  // namespace

void put_character(Display& display, int row, int column, char32_t ch, int fg, int bg) {
  if (display.mode == ScreenMode::text) {
    display.cell(row, column) =
        TextCell{ch, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
    return;
  }
  static const Font& font = Font::cells_8x8();
  const auto glyph = font.glyph(ch);
  const std::uint64_t colour = 0x0101010101010101ull * static_cast<std::uint8_t>(fg);
  std::uint8_t* line = &display.pixel((column - 1) * kCell_px, first_pixel_row(row));
  for (int y = 0; y < kCell_px; ++y, line += kScreenWidth_px) {
    const std::uint64_t pixels = kSpread[glyph[y]] & colour;
    std::memcpy(line, &pixels, sizeof pixels);
  }
}

void blank_rows(Display& display, int first_row, int last_row) {
  if (last_row < first_row) return;
  if (display.mode == ScreenMode::text) {
    std::fill(&display.cell(first_row, 1), &display.cell(last_row, kColumns) + 1, TextCell{});
    return;
  }
  std::memset(&display.pixel(0, first_pixel_row(first_row)), 0,
              std::size_t(last_row - first_row + 1) * kCell_px * kScreenWidth_px);
}

void scroll_rows_up(Display& display, int first_row, int last_row) {
  if (last_row <= first_row) {
    blank_rows(display, first_row, last_row);
    return;
  }
  if (display.mode == ScreenMode::text) {
    std::copy(&display.cell(first_row + 1, 1), &display.cell(last_row, kColumns) + 1,
              &display.cell(first_row, 1));
  } else {
    std::memmove(&display.pixel(0, first_pixel_row(first_row)),
                 &display.pixel(0, first_pixel_row(first_row + 1)),
                 std::size_t(last_row - first_row) * kCell_px * kScreenWidth_px);
  }
  blank_rows(display, last_row, last_row);
}

CellReading read_cell(const Display& display, int row, int column) {
  if (display.mode == ScreenMode::text) {
    const TextCell& cell = display.cell(row, column);
    if (cell.ch == U' ' && cell.bg == 0) return {};
    return {CellReading::Kind::text, cell.ch, cell.fg & 0x0F};
  }
  const int x0 = (column - 1) * kCell_px;
  const int y0 = first_pixel_row(row);
  std::array<std::uint8_t, kCell_px> rows{};
  int colour = 0;
  for (int y = 0; y < kCell_px; ++y) {
    for (int x = 0; x < kCell_px; ++x) {
      const int c = display.pixel(x0 + x, y0 + y);
      if (c == 0) continue;
      if (colour != 0 && c != colour) return {CellReading::Kind::not_text, U' ', -1};
      colour = c;
      rows[y] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  }
  if (colour == 0) return {};
  const auto ch = Font::cells_8x8().character_of(rows);
  if (!ch) return {CellReading::Kind::not_text, U' ', -1};
  return {CellReading::Kind::text, *ch, colour};
}

}  // namespace ruota
