#pragma once
// The screen as text, for tests and for ruota-script.
#include <string>
#include <vector>

#include "platform/display.h"

namespace ruota {

// One UTF-8 line per row of the current screen, trailing blanks trimmed; a cell that is not
// text is written as U+2591 (light shade).
std::vector<std::string> screen_rows(const Display& display);
// One line per row, one character per column: the colour of the cell's character as a hex
// digit, '.' for a blank or a cell that is not text; trailing dots trimmed.
std::vector<std::string> colour_rows(const Display& display);
// The screen as ruota-script prints it (and the window copies it): each row of screen_rows
// followed by a line end.
std::string screen_text(const Display& display);
// One row only (row from 1), as screen_rows gives it.
std::string screen_row(const Display& display, int row);
std::string colour_row(const Display& display, int row);

}  // namespace ruota
