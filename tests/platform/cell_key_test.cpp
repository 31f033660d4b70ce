// Which key a pointer on a cell types, read on the program's real screens: for each screen, a
// map of every cell that stands for a key, row by row ('.' for a cell that stands for none).
#include "platform/cell_key.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/scripted_program.h"

namespace ruota {
namespace {

using testing::ScriptedProgram;

// Rows of the current screen on which some cell stands for a key, trailing '.' trimmed.
std::map<int, std::string> key_map(const Display& display) {
  // Rows where no cell types a key are left out of the map, so a screen without such cells
  // compares equal to {}.
  std::map<int, std::string> rows;
  for (int row = 1; row <= display.rows(); ++row) {
    std::string line;
    for (int column = 1; column <= kColumns; ++column) {
      const auto key = key_for_cell(display, {row, column});
      // Column n lands at index n - 1 only while a key is one character long; a longer key would
      // shift the rest of the row.
      line += key ? *key : ".";
    }
    // On a row of dots find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of('.') + 1);
    if (!line.empty()) rows[row] = line;
  }
  return rows;
}

// The same map drawn from the screen's targets.
std::map<int, std::string> target_map(const Display& display) {
  std::map<int, std::string> rows;
  for (const KeyTarget& t : key_targets(display)) {
    std::string& line = rows[t.row];
    // Padding up to last_column also fills the gap before the target. This relies on the targets
    // of a row coming left to right: a later one ending further left would cut the line short.
    line.resize(t.last_column, '.');
    for (int c = t.first_column; c <= t.last_column; ++c) line[c - 1] = t.key[0];
  }
  return rows;
}

// Columns count from 1, so run(18, '1', 19) is 17 dots and then columns 18 to 36. A from_column of
// 0 would ask for a string of negative length.
std::string run(int from_column, char key, int length) {
  return std::string(from_column - 1, '.') + std::string(length, key);
}

// " <D=Disegno>  <T=Tabella calcoli>  <R=Ripete il calcolo>     <H=Help> <Q=Quit>"
const std::string kCommandBar = run(2, 'D', 11) + ".." + std::string(19, 'T') + ".." +
                                std::string(21, 'R') + "....." + std::string(8, 'H') + "." +
                                std::string(8, 'Q');

// The literals join into 412.5{Enter}20{Enter}; the split keeps the two menu keys apart from the
// first number typed.
constexpr std::string_view kToTable =
    "41"
    "2.5{Enter}20{Enter}";

// The keys are typed from the program's start to reach the screen, so an empty string means the
// main menu.
struct Case {
  const char* screen;
  std::string_view keys;
  std::map<int, std::string> expected;
};

// Both ways of finding keys must match one expected map: asking cell by cell, and listing the
// targets. A change to one that the other does not follow fails here.
TEST(CellKey, EveryCellOfTheRealScreens) {
  const std::map<int, std::string> bar_only{{58, kCommandBar}};
  for (const Case& c : {
           Case{"main menu",
                "",
                {{12, run(18, '1', 19)},
                 {14, run(18, '2', 13)},
                 {16, run(18, '3', 18)},
                 {18, run(18, '4', 43)},
                 {20, run(18, '5', 45)},
                 {58, kCommandBar}}},
           Case{"MSG1: four methods, the leading blank is no part of the line",
                "1",
                {{12, run(19, '1', 36)},
                 {14, run(19, '2', 37)},
                 {16, run(19, '3', 35)},
                 {18, run(19, '4', 34)},
                 {58, kCommandBar}}},
           Case{"MSG2: three methods, row 18 blank",
                "2",
                {{12, run(19, '1', 33)},
                 {14, run(19, '2', 46)},
                 {16, run(19, '3', 34)},
                 {58, kCommandBar}}},
           Case{"results table: only the command bar", kToTable, bar_only},
           Case{"help of the table: its rows of figures are no numbered lines",
                std::string_view("41"
                                 "2.5{Enter}20{Enter}h"),
                bar_only},
           Case{"drawing: the picture and its values",
                std::string_view("41"
                                 "2.5{Enter}20{Enter}d"),
                bar_only},
           Case{"exit screen", "q", {}},
       }) {
    // A new program for each case, so no screen or typed value carries over from the case before.
    ScriptedProgram p;
    p.keys(c.keys).run();
    EXPECT_EQ(key_map(p.display()), c.expected) << c.screen;
    EXPECT_EQ(target_map(p.display()), c.expected) << c.screen << ": targets";
  }
}

// Taps in picture pixels (a graphics row r spans y from 8 (r - 1) to 8 r - 1).
TEST(CellKey, ATapGoesToTheNearestTargetWithinHalfTheWayToTheNext) {
  // The keys lead to the screen and the tap is then looked up on it; nullopt means that the tap
  // types nothing.
  struct Tap {
    const char* what;
    std::string_view keys;
    int x_px, y_px;
    std::optional<Key> expected;
  };
  // On a screen that takes a tap anywhere the answer is Enter, even where no cell stands for a
  // key: the exit screen has an empty map above.
  const Key enter = keys::character(keys::kEnter);
  for (const Tap& t : {
           Tap{"on the line", "", 200, 91, "1"},
           Tap{"half a row under line 1 (row 12), gap of one row to line 2", "", 200, 99, "1"},
           Tap{"just past half the gap: line 2", "", 200, 100, "2"},
           Tap{"half a row above the first line", "", 200, 84, "1"},
           Tap{"more than half the gap above the first line", "", 200, 83, std::nullopt},
           Tap{"past the last letter of line 4", "", 630, 140, "4"},
           Tap{"left of the first letter of line 5", "", 3, 156, "5"},
           Tap{"two rows above the command bar, over <D=Disegno>", "", 40, 444, "D"},
           Tap{"two rows above the command bar, over <Q=Quit>", "", 630, 444, "Q"},
           Tap{"between two items of the bar: the nearer", "", 8 * 13 + 3, 460, "T"},
           Tap{"three rows above the bar", "", 40, 432, "D"},
           Tap{"beyond three rows above the bar", "", 40, 431, std::nullopt},
           Tap{"the menu's title", "", 200, 68, std::nullopt},
           Tap{"a figure of the results table", kToTable, 300, 188, std::nullopt},
           Tap{"the results table near the bar", kToTable, 300, 444, "R"},
           Tap{"a help screen: anywhere", "h", 5, 5, enter},
           Tap{"after Ctrl+Break: anywhere", "41{Ctrl+Break}", 600, 300, enter},
           Tap{"the exit screen (text cells 8 x 16): anywhere", "q", 300, 200, enter},
           Tap{"the exit screen, under its last row", "q", 300, 400, std::nullopt},
           Tap{"outside the picture", "", 640, 91, std::nullopt},
           Tap{"above the picture", "", 200, -1, std::nullopt},
       }) {
    ScriptedProgram p;
    p.keys(t.keys).run();
    EXPECT_EQ(key_for_point(p.display(), t.x_px, t.y_px), t.expected) << t.what;
  }
}

TEST(CellKey, CellsOutsideTheScreenAndNotTextStandForNoKey) {
  ScriptedProgram p;
  p.run();
  // One step past each edge of the 60 rows by 80 columns, since positions count from 1.
  for (const CellPosition outside :
       {CellPosition{0, 20}, CellPosition{61, 20}, CellPosition{12, 0}, CellPosition{12, 81}})
    EXPECT_EQ(key_for_cell(p.display(), outside), std::nullopt)
        << outside.row << ", " << outside.column;
  // A copy, so that pixels can be spoiled without touching the program's own screen.
  Display d = p.display();
  d.pixel(8 * 24 + 3, 8 * 11 + 7) = 15;  // a stray pixel on the "N" of "1 - Il N° DEI DENTI"
  // Only the spoiled cell loses its key; its neighbour in column 24 still types 1, because the
  // start of the line can be read.
  EXPECT_EQ(key_for_cell(d, {12, 25}), std::nullopt);
  EXPECT_EQ(key_for_cell(d, {12, 24}), "1");
  // The dash is in column 20. Without it the line is no longer taken as numbered, so even the
  // intact digit in column 18 types nothing.
  d.pixel(8 * 19 + 3, 8 * 11 + 7) = 15;  // and one on its dash: the line no longer reads
  EXPECT_EQ(key_for_cell(d, {12, 18}), std::nullopt);
}

}  // namespace
}  // namespace ruota
