#pragma once
// What the screen shows: the 640 x 480 graphics screen with its 8 x 8 text layer, or the
// 80 x 25 text screen. The console writes it; a machine shows it.
#include <array>
#include <cstdint>

namespace ruota {

constexpr int kScreenWidth_px = 640;
constexpr int kScreenHeight_px = 480;
constexpr int kColumns = 80;
constexpr int kGraphicsRows = 60;  // 8 x 8 cells on the graphics screen
constexpr int kTextRows = 25;      // 8 x 16 cells on the text screen
constexpr int kCell_px = 8;        // width of every cell; height of a graphics-screen cell
constexpr int kTextCellHeight_px = 16;
constexpr int kBlinkBit = 16;  // a text-screen foreground of 16 + n is colour n, blinking

enum class ScreenMode { text, graphics };

struct TextCell {
  char32_t ch = U' ';
  std::uint8_t fg = 7;  // 0-15, plus kBlinkBit when blinking
  std::uint8_t bg = 0;  // 0-7
  bool operator==(const TextCell&) const = default;
};

// What the pixels of one cell of the graphics screen are known to be. Every write keeps it
// true, so the text can be read back, and blank rows cleared, without looking at the pixels.
struct CellInk {
  enum Kind : std::uint8_t { blank, glyph, unknown };
  Kind kind = blank;  // blank: all 64 pixels 0; glyph: the 8 x 8 glyph of `ch` in `colour`
  std::uint8_t colour = 0;
  char32_t ch = U' ';
};

struct Display {
  ScreenMode mode = ScreenMode::text;
  // Graphics screen: one palette index per pixel, row by row.
  std::array<std::uint8_t, kScreenWidth_px * kScreenHeight_px> pixels{};
  // Text screen: 80 x 25 cells, row by row.
  std::array<TextCell, kColumns * kTextRows> cells{};
  // The graphics screen's cells, row by row. Pixels are written through pixel() or the text
  // layer (platform/text_layer.h) only: both keep this true.
  std::array<CellInk, kColumns * kGraphicsRows> ink{};
  // False only while every cell of the row is blank.
  std::array<bool, kGraphicsRows> row_inked{};
  // False only while every pixel of the row is 0.
  std::array<bool, kGraphicsRows> row_lit{};
  // False: a character written on the graphics screen is kept in `ink` alone, its pixels painted
  // only when something else draws over the cell; for a screen no one looks at, only reads back
  // as text. The pixels of such a cell are not its picture until paint_glyph() has run.
  bool paint_text = true;

  // A pixel to write: its cell's ink becomes unknown.
  std::uint8_t& pixel(int x, int y) {
    const int row = y / kCell_px, column = x / kCell_px;
    CellInk& cell = ink[row * kColumns + column];
    if (cell.kind == CellInk::glyph && !paint_text) paint_glyph(row + 1, column + 1);
    cell.kind = CellInk::unknown;
    row_inked[row] = row_lit[row] = true;
    return pixels[y * kScreenWidth_px + x];
  }
  // Paints the glyph that the ink of a cell (row and column from 1) holds into its pixels.
  void paint_glyph(int row, int column);
  std::uint8_t pixel(int x, int y) const { return pixels[y * kScreenWidth_px + x]; }
  // Writes one pixel; black on a blank cell changes nothing, so the cell stays known blank.
  void set_pixel(int x, int y, std::uint8_t colour) {
    if (colour == 0 && ink[(y / kCell_px) * kColumns + x / kCell_px].kind == CellInk::blank) return;
    pixel(x, y) = colour;
  }
  // row and column from 1
  TextCell& cell(int row, int column) { return cells[(row - 1) * kColumns + (column - 1)]; }
  const TextCell& cell(int row, int column) const {
    return cells[(row - 1) * kColumns + (column - 1)];
  }
  CellInk& ink_of(int row, int column) { return ink[(row - 1) * kColumns + (column - 1)]; }
  const CellInk& ink_of(int row, int column) const {
    return ink[(row - 1) * kColumns + (column - 1)];
  }
  int rows() const { return mode == ScreenMode::text ? kTextRows : kGraphicsRows; }
};

}  // namespace ruota
