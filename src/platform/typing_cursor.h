#pragma once
// The typing cursor: an underline in the cell where the next typed character goes. A machine
// draws it over the picture, blinking, and never into it, so screenshots and the screen as text
// never show it.
#include "platform/display.h"
#include "platform/machine.h"
#include "platform/palette.h"

namespace ruota {

inline constexpr Rgb kTypingCursorColour = kPalette[7];

// The underline's thickness: the last pixel row of a graphics-screen cell, the last two of a
// text-screen cell.
constexpr int typing_cursor_height_px(ScreenMode mode) {
  return mode == ScreenMode::text ? 2 : 1;
}

// Where the underline lies in the picture, in its pixels.
struct CursorLine {
  int x_px, y_px, width_px, height_px;
};
constexpr CursorLine typing_cursor_line(ScreenMode mode, CellPosition cell) {
  const int cell_height_px = mode == ScreenMode::text ? kTextCellHeight_px : kCell_px;
  const int line_px = typing_cursor_height_px(mode);
  return {(cell.column - 1) * kCell_px, cell.row * cell_height_px - line_px, kCell_px, line_px};
}

}  // namespace ruota
