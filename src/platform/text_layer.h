#pragma once
// The text cells of both screens: writing a character into a cell, and reading a cell back.
#include <optional>
#include <span>
#include <string_view>

#include "platform/display.h"

namespace ruota {

// Writes a character into a cell of the current screen (row, column from 1). On the graphics
// screen it paints the whole 8 x 8 cell: the glyph in `fg`, every other pixel black.
void put_character(Display& display, int row, int column, char32_t ch, int fg, int bg);
// The same for characters in the cells from `column` on; they must fit in the row.
void put_characters(Display& display, int row, int column, std::u32string_view chars, int fg,
                    int bg);

// Blanks whole rows of the current screen, first to last inclusive.
void blank_rows(Display& display, int first_row, int last_row);

// Sets the pixels of a rectangle (corners inclusive, clipped to the screen) to 0.
void clear_pixels(Display& display, int x1, int y1, int x2, int y2);

// Moves rows first+1..last up one row and blanks the last; rows outside never move.
void scroll_rows_up(Display& display, int first_row, int last_row);

struct CellReading {
  enum class Kind { blank, text, not_text };
  Kind kind = Kind::blank;
  char32_t ch = U' ';
  int colour = -1;  // colour of the character (text screen: foreground without blinking)
};

// On the graphics screen a cell is text when text painted it last, blank when all black, else
// not text (whatever its pixels look like). The text screen is read from its cells.
CellReading read_cell(const Display& display, int row, int column);
// The 80 cells of a row (from 1), as read_cell reads them; quicker than one cell at a time.
void read_row(const Display& display, int row, std::span<CellReading, kColumns> cells);

}  // namespace ruota
