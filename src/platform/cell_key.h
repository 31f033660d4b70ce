#pragma once
// Which key a cell of the screen stands for, read from the screen's own text: a pointer or a
// finger on a command-bar item or on a numbered line of a menu types that key.
#include <optional>

#include "platform/display.h"
#include "platform/keys.h"
#include "platform/machine.h"

namespace ruota {

// The letter of a command-bar item "<D=Disegno>" on row 58 of the graphics screen when the
// cell is inside its brackets; the digit of a numbered line ("1 - Il ...", " 1 _ il ...") when
// the cell is on that line's text; nothing for any other cell, and for a cell that is not text.
std::optional<Key> key_for_cell(const Display& display, CellPosition cell);

}  // namespace ruota
