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

std::uint8_t* first_pixel_of(Display& display, int row, int column) {
  return display.pixels.data() + first_pixel_row(row) * kScreenWidth_px + (column - 1) * kCell_px;
}
const std::uint8_t* first_pixel_of(const Display& display, int row, int column) {
  return display.pixels.data() + first_pixel_row(row) * kScreenWidth_px + (column - 1) * kCell_px;
}

// Blank rows to copy from: a copy of a whole row is one block move, where a fill of the
// cells' pattern goes a cell at a time.
constexpr std::array<CellInk, kColumns> kBlankInkRow{};
constexpr std::array<TextCell, kColumns> kBlankTextRow{};

void set_row_blank(Display& display, int row) {
  std::copy(kBlankInkRow.begin(), kBlankInkRow.end(), &display.ink_of(row, 1));
  display.row_inked[row - 1] = false;
}

void paint_pixels(Display& display, int row, int column, char32_t ch, std::uint8_t colour_byte) {
  static const Font& font = Font::cells_8x8();
  const auto glyph = font.glyph(ch);
  const std::uint64_t colour = 0x0101010101010101ull * colour_byte;
  std::uint8_t* line = first_pixel_of(display, row, column);
  for (int y = 0; y < kCell_px; ++y, line += kScreenWidth_px) {
    const std::uint64_t pixels = kSpread[glyph[y]] & colour;
    std::memcpy(line, &pixels, sizeof pixels);
  }
  display.row_lit[row - 1] = true;
}

// Whether the glyph of `ch` lights any pixel.
bool glyph_lights(char32_t ch) {
  std::uint64_t rows;
  std::memcpy(&rows, Font::cells_8x8().glyph(ch).data(), sizeof rows);
  return rows != 0;
}

// The same for every one-byte character, looked up once.
using Latin1Lights = std::array<bool, 256>;
const Latin1Lights& latin1_lights() {
  static const Latin1Lights table = [] {
    Latin1Lights t{};
    for (char32_t c = 0; c < t.size(); ++c) t[c] = glyph_lights(c);
    return t;
  }();
  return table;
}

bool glyph_lights(const Latin1Lights& latin1, char32_t ch) {
  return ch < latin1.size() ? latin1[ch] : glyph_lights(ch);
}

// On a graphics-screen row with no pixel lit, a character the pixels need not show yet changes
// its cell's ink alone.
bool ink_alone_fits(const Display& display, int row) {
  return !display.paint_text && !display.row_lit[row - 1];
}

// Keeps a character in the ink alone, and says whether it lit anything. Without a branch on what
// the character is: the screens write blanks and characters in no order a processor could guess.
bool ink_alone(const Latin1Lights& latin1, CellInk& ink, char32_t ch, std::uint8_t colour_byte) {
  const bool lit = glyph_lights(latin1, ch) && colour_byte != 0;
  ink.kind = lit ? CellInk::glyph : CellInk::blank;
  ink.colour = colour_byte;
  ink.ch = lit ? ch : U' ';
  return lit;
}

}  // namespace

void Display::paint_glyph(int row, int column) {
  const CellInk& cell = ink_of(row, column);
  if (cell.kind == CellInk::glyph) paint_pixels(*this, row, column, cell.ch, cell.colour);
}

namespace {

// A character on the graphics screen; the caller holds the glyph table, so a run of characters
// looks it up once.
void put_graphics_character(Display& display, const Latin1Lights& latin1, int row, int column,
                            char32_t ch, std::uint8_t colour_byte) {
  CellInk& ink = display.ink_of(row, column);
  if (ink_alone_fits(display, row)) {
    display.row_inked[row - 1] =
        ink_alone(latin1, ink, ch, colour_byte) || display.row_inked[row - 1];
    return;
  }
  const bool lit = glyph_lights(latin1, ch) && colour_byte != 0;
  if (!lit) {
    // Nothing lit: a blank cell stays as it is, which is most of what the screens write.
    if (ink.kind == CellInk::blank) return;
    if (display.row_lit[row - 1]) {
      std::uint8_t* line = first_pixel_of(display, row, column);
      for (int y = 0; y < kCell_px; ++y, line += kScreenWidth_px) std::memset(line, 0, kCell_px);
    }
    ink = CellInk{};
    return;
  }
  if (display.paint_text) paint_pixels(display, row, column, ch, colour_byte);
  ink = CellInk{CellInk::glyph, colour_byte, ch};
  display.row_inked[row - 1] = true;
}

}  // namespace

void put_character(Display& display, int row, int column, char32_t ch, int fg, int bg) {
  if (display.mode == ScreenMode::text) {
    display.cell(row, column) =
        TextCell{ch, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
    return;
  }
  put_graphics_character(display, latin1_lights(), row, column, ch, static_cast<std::uint8_t>(fg));
}

void put_characters(Display& display, int row, int column, std::u32string_view chars, int fg,
                    int bg) {
  if (display.mode == ScreenMode::text) {
    for (char32_t ch : chars) put_character(display, row, column++, ch, fg, bg);
    return;
  }
  const auto colour_byte = static_cast<std::uint8_t>(fg);
  const Latin1Lights& latin1 = latin1_lights();
  if (ink_alone_fits(display, row)) {
    CellInk* ink = &display.ink_of(row, column);
    bool inked = false;
    for (char32_t ch : chars) inked = ink_alone(latin1, *ink++, ch, colour_byte) || inked;
    display.row_inked[row - 1] = inked || display.row_inked[row - 1];
    return;
  }
  for (char32_t ch : chars) put_graphics_character(display, latin1, row, column++, ch, colour_byte);
}

void blank_rows(Display& display, int first_row, int last_row) {
  if (last_row < first_row) return;
  if (display.mode == ScreenMode::text) {
    for (int row = first_row; row <= last_row; ++row)
      std::copy(kBlankTextRow.begin(), kBlankTextRow.end(), &display.cell(row, 1));
    return;
  }
  // Rows already blank are left alone: after the start-up most of the screen is.
  for (int row = first_row; row <= last_row; ++row) {
    if (display.row_lit[row - 1])
      std::memset(first_pixel_of(display, row, 1), 0, std::size_t{kCell_px} * kScreenWidth_px);
    if (display.row_inked[row - 1]) set_row_blank(display, row);
    display.row_lit[row - 1] = false;
  }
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
    std::memmove(first_pixel_of(display, first_row, 1), first_pixel_of(display, first_row + 1, 1),
                 std::size_t(last_row - first_row) * kCell_px * kScreenWidth_px);
    std::copy(&display.ink_of(first_row + 1, 1), &display.ink_of(last_row, kColumns) + 1,
              &display.ink_of(first_row, 1));
    std::copy(&display.row_inked[first_row], &display.row_inked[last_row - 1] + 1,
              &display.row_inked[first_row - 1]);
    std::copy(&display.row_lit[first_row], &display.row_lit[last_row - 1] + 1,
              &display.row_lit[first_row - 1]);
  }
  blank_rows(display, last_row, last_row);
}

void clear_pixels(Display& display, int x1, int y1, int x2, int y2) {
  x1 = std::max(x1, 0), y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth_px - 1), y2 = std::min(y2, kScreenHeight_px - 1);
  if (x1 > x2 || y1 > y2) return;
  // A cell wholly inside is blank after; one the edge cuts keeps pixels of its own, so its
  // glyph must be in its pixels before.
  for (int row = y1 / kCell_px + 1; row <= y2 / kCell_px + 1; ++row)
    for (int column = x1 / kCell_px + 1; column <= x2 / kCell_px + 1; ++column) {
      CellInk& ink = display.ink_of(row, column);
      const int left = (column - 1) * kCell_px, top = first_pixel_row(row);
      const bool inside =
          left >= x1 && left + kCell_px - 1 <= x2 && top >= y1 && top + kCell_px - 1 <= y2;
      if (inside) {
        ink = CellInk{};
      } else if (ink.kind != CellInk::blank) {
        if (!display.paint_text) display.paint_glyph(row, column);
        ink.kind = CellInk::unknown;
      }
    }
  for (int y = y1; y <= y2; ++y)
    std::fill(display.pixels.data() + y * kScreenWidth_px + x1,
              display.pixels.data() + y * kScreenWidth_px + x2 + 1, std::uint8_t{0});
}

namespace {

CellReading reading_of_rows(const std::array<std::uint8_t, kCell_px>& rows, int colour) {
  const auto ch = Font::cells_8x8().character_of(rows);
  if (!ch) return {CellReading::Kind::not_text, U' ', -1};
  return {CellReading::Kind::text, *ch, colour};
}

// A cell that lines, arcs, a frame or a clear have touched since text last painted it: blank if
// they left it black, else not text, even where its pixels happen to look like a glyph. A cell
// is text only when text painted it last.
CellReading read_drawn_cell(const Display& display, int row, int column) {
  std::uint64_t lit = 0;
  const std::uint8_t* line = first_pixel_of(display, row, column);
  for (int y = 0; y < kCell_px; ++y, line += kScreenWidth_px) {
    std::uint64_t word;
    std::memcpy(&word, line, sizeof word);
    lit |= word;
  }
  if (lit == 0) return {};
  return {CellReading::Kind::not_text, U' ', -1};
}

// What the glyph of `ch` reads back as in any colour but black.
CellReading read_glyph_rows(char32_t ch) {
  const auto glyph = Font::cells_8x8().glyph(ch);
  std::array<std::uint8_t, kCell_px> rows{};
  std::copy(glyph.begin(), glyph.end(), rows.begin());
  if (std::all_of(rows.begin(), rows.end(), [](std::uint8_t r) { return r == 0; })) return {};
  return reading_of_rows(rows, 0);
}

// What the glyphs of the one-byte characters, the program's own, read back as: looked up once.
const std::array<CellReading, 256>& latin1_readings() {
  static const std::array<CellReading, 256> readings = [] {
    std::array<CellReading, 256> r{};
    for (char32_t c = 0; c < 256; ++c) r[c] = read_glyph_rows(c);
    return r;
  }();
  return readings;
}

// What a cell holding the glyph of `ch` in `colour` reads back as, without its pixels: the
// character whose glyph it is (the lowest of those sharing it), or blank.
CellReading read_glyph(const std::array<CellReading, 256>& latin1, char32_t ch,
                       std::uint8_t colour) {
  if (colour == 0) return {};
  CellReading reading = ch < latin1.size() ? latin1[ch] : read_glyph_rows(ch);
  if (reading.kind == CellReading::Kind::text) reading.colour = colour;
  return reading;
}

CellReading read_text_cell(const TextCell& cell) {
  if (cell.ch == U' ' && cell.bg == 0) return {};
  return {CellReading::Kind::text, cell.ch, cell.fg & 0x0F};
}

// Inline: a row's 80 cells are read without a call each.
inline CellReading read_graphics_cell(const Display& display,
                                      const std::array<CellReading, 256>& latin1, int row,
                                      int column) {
  const CellInk& ink = display.ink_of(row, column);
  if (ink.kind == CellInk::unknown) [[unlikely]]
    return read_drawn_cell(display, row, column);
  // A blank cell holds U' ' in colour 0 or a glyph's character in another: the look-up reads
  // both, without a branch on which.
  if (ink.ch >= latin1.size()) [[unlikely]]
    return read_glyph(latin1, ink.ch, ink.colour);
  CellReading reading = latin1[ink.ch];
  const bool text = reading.kind == CellReading::Kind::text && ink.kind == CellInk::glyph;
  reading.colour = text ? ink.colour : reading.colour;
  return reading;
}

}  // namespace

CellReading read_cell(const Display& display, int row, int column) {
  if (display.mode == ScreenMode::text) return read_text_cell(display.cell(row, column));
  return read_graphics_cell(display, latin1_readings(), row, column);
}

void read_row(const Display& display, int row, std::span<CellReading, kColumns> cells) {
  if (display.mode == ScreenMode::graphics && !display.row_inked[row - 1]) {
    std::fill(cells.begin(), cells.end(), CellReading{});
    return;
  }
  if (display.mode == ScreenMode::text) {
    for (int column = 1; column <= kColumns; ++column)
      cells[column - 1] = read_text_cell(display.cell(row, column));
    return;
  }
  const auto& latin1 = latin1_readings();
  for (int column = 1; column <= kColumns; ++column)
    cells[column - 1] = read_graphics_cell(display, latin1, row, column);
}

}  // namespace ruota
