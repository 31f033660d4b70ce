#pragma once
// Which key a cell of the screen stands for, read from the screen's own text: a pointer or a
// finger on a command-bar item or on a numbered line of a menu types that key.
#include <optional>
#include <vector>

#include "platform/display.h"
#include "platform/keys.h"
#include "platform/machine.h"

namespace ruota {

// The letter of a command-bar item "<D=Disegno>" on row 58 of the graphics screen when the
// cell is inside its brackets; the digit of a numbered line ("1 - Il ...", " 1 _ il ...") when
// the cell is on that line's text; nothing for any other cell, and for a cell that is not text.
std::optional<Key> key_for_cell(const Display& display, CellPosition cell);

// A place of the screen that stands for a key: a numbered line (its text, first to last
// letter) or a command-bar item (its brackets), on one row.
struct KeyTarget {
  int row = 0;
  int first_column = 0;
  int last_column = 0;
  Key key;
  bool operator==(const KeyTarget&) const = default;
};
// Every target of the screen, row by row, left to right.
std::vector<KeyTarget> key_targets(const Display& display);

// Whether the screen asks for any key at all ("Premere un tasto ...", "Hit any key ..."), as the
// exit screen (the text screen) does too.
bool asks_for_any_key(const Display& display);

// The key a tap at a picture pixel types, so that a finger need not hit a row eight pixels
// high: on a screen that asks for any key, Enter wherever the tap is; otherwise the nearest row
// of targets, if the tap is within half the distance from it to the next row of targets (and
// within kTargetReachRows rows), then on that row the target nearest across.
std::optional<Key> key_for_point(const Display& display, int x_px, int y_px);
inline constexpr int kTargetReachRows = 3;

}  // namespace ruota
