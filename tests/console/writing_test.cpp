// Writing, wrapping and scrolling inside the text viewport.
#include <gtest/gtest.h>

#include "platform/text_layer.h"
#include "support/console_fixture.h"

namespace ruota {
namespace {

using testing::ConsoleTest;

class ConsoleWriting : public ConsoleTest {};

TEST_F(ConsoleWriting, WritesAtCursorAndMovesToNextRow) {
  graphics_with_viewport();
  con.COLORE(14);
  write_at(con, 9, 28, "Modulo ");
  // Trailing blanks are not part of what row() returns, and colours() gives one hex digit a cell
  // with a dot for a blank, so colour 14 reads as e.
  EXPECT_EQ(row(9), std::string(27, ' ') + "Modulo");
  EXPECT_EQ(colours(9), std::string(27, '.') + "eeeeee");
  EXPECT_EQ(con.cursor(), (CellPosition{10, 1}));
  con.SCRIVI_RIGA("");  // an empty text only moves
  EXPECT_EQ(con.cursor(), (CellPosition{11, 1}));
}

TEST_F(ConsoleWriting, NonAsciiCharactersTakeOneColumnEach) {
  graphics_with_viewport();
  // Each accented letter is two bytes in UTF-8, yet the nine characters fill nine columns, as the
  // nine marks of the colour row confirm.
  write_at(con, 8, 1, "N° è à ù|");
  EXPECT_EQ(row(8), "N° è à ù|");
  EXPECT_EQ(colours(8), "77.7.7.77");
}

TEST_F(ConsoleWriting, TextPastColumn80GoesOnAtColumnOneOfTheNextRow) {
  graphics_with_viewport();
  // Columns 75 to 80 take six characters, the other four start row 11, and the line end then moves
  // to row 12.
  write_at(con, 10, 75, "0123456789");
  EXPECT_EQ(row(10), std::string(74, ' ') + "012345");
  EXPECT_EQ(row(11), "6789");
  EXPECT_EQ(con.cursor(), (CellPosition{12, 1}));
}

// Filling column 80 must not move the cursor down by itself: the wrap waits for another character.
// Otherwise the line end would add a second move and the cursor would stand on row 16.
TEST_F(ConsoleWriting, LineEndAfterAFullRowMovesDownOneRowOnly) {
  graphics_with_viewport();
  con.POSIZIONA(14, 1);
  con.SCRIVI_RIGA(std::string(80, '-'));
  EXPECT_EQ(con.cursor(), (CellPosition{15, 1}));
  con.SCRIVI_RIGA("x");
  EXPECT_EQ(row(15), "x");
}

TEST_F(ConsoleWriting, LineEndOnTheLastViewportRowScrollsOnlyTheViewport) {
  graphics_with_viewport(7, 55);
  write_at(con, 3, 1, "frame");  // outside the viewport: never moves
  write_at(con, 58, 1, "bar");
  write_at(con, 7, 1, "top");
  write_at(con, 8, 1, "second");
  // The line end on row 55 lifts the band by one: row 8 goes to 7, row 55 to 54, and the old row 7
  // is lost.
  write_at(con, 55, 1, "last");
  EXPECT_EQ(row(7), "second");
  EXPECT_EQ(row(54), "last");
  EXPECT_EQ(row(55), "");
  EXPECT_EQ(row(3), "frame");
  EXPECT_EQ(row(58), "bar");
  EXPECT_EQ(con.cursor(), (CellPosition{55, 1}));
}

TEST_F(ConsoleWriting, WrapOnTheLastViewportRowScrollsToo) {
  graphics_with_viewport(7, 55);
  write_at(con, 55, 79, "abcd");
  // "cd" scrolled the band once, the line end once more.
  EXPECT_EQ(row(53), std::string(78, ' ') + "ab");
  EXPECT_EQ(row(54), "cd");
  EXPECT_EQ(row(55), "");
}

TEST_F(ConsoleWriting, ClearingTheTextViewportKeepsRowsOutsideIt) {
  graphics_with_viewport(7, 55);
  write_at(con, 5, 16, "*****");
  write_at(con, 58, 2, "<Q=Quit>");
  write_at(con, 7, 1, "gone");
  write_at(con, 55, 1, "gone too");
  con.PULISCI_TESTO();
  EXPECT_EQ(row(7), "");
  EXPECT_EQ(row(54), "");
  EXPECT_EQ(row(5), std::string(15, ' ') + "*****");
  EXPECT_EQ(row(58), " <Q=Quit>");
  // Clearing also sends the cursor to the first viewport row, not to row 1 of the screen.
  EXPECT_EQ(con.cursor(), (CellPosition{7, 1}));
}

TEST_F(ConsoleWriting, ScreenSwitchResetsViewportAndCursor) {
  graphics_with_viewport(7, 55);
  con.SCHERMO_TESTO();
  EXPECT_EQ(con.display().mode, ScreenMode::text);
  EXPECT_EQ(con.text_viewport_first_row(), 1);
  EXPECT_EQ(con.text_viewport_last_row(), 24);
  EXPECT_EQ(con.cursor(), (CellPosition{1, 1}));
  con.SCHERMO_GRAFICO();
  EXPECT_EQ(con.text_viewport_last_row(), 59);
  EXPECT_FALSE(con.graphics_viewport().has_value());
}

TEST_F(ConsoleWriting, TextScreenKeepsColoursAndBlinking) {
  con.SCHERMO_TESTO();
  con.COLORE(0, 7);
  write_at(con, 7, 21, "  CALCOLO  ");
  // Colour 30 is 14 plus the blink bit, 16: the cell keeps the full value, while the colour row
  // shows only e.
  con.COLORE(30, 0);
  write_at(con, 16, 17, "x");
  EXPECT_EQ(con.display().cell(7, 21), (TextCell{U' ', 0, 7}));
  EXPECT_EQ(con.display().cell(7, 23), (TextCell{U'C', 0, 7}));
  EXPECT_EQ(con.display().cell(16, 17), (TextCell{U'x', 30, 0}));
  EXPECT_EQ(colours(16), std::string(16, '.') + "e");  // read back without the blink bit
  EXPECT_EQ(row(7), std::string(22, ' ') + "CALCOLO");
}

TEST_F(ConsoleWriting, SchermoTestoKeepsAnActiveTextScreen) {
  // No screen is chosen first, so this goes to the text screen the console starts with; asking for
  // the active screen again must not clear it.
  write_at(con, 3, 3, "kept");
  con.SCHERMO_TESTO();
  EXPECT_EQ(row(3), "  kept");
}

TEST(ConsoleMaiuscolo, UpperCasesOnlyAsciiLetters) {
  EXPECT_EQ(Console::MAIUSCOLO("r"), "R");
  // The brace follows z in ASCII, so it catches a letter range one too wide, and the bytes of è
  // must pass through unchanged.
  EXPECT_EQ(Console::MAIUSCOLO("aZ1è{"), "AZ1è{");
  EXPECT_EQ(Console::MAIUSCOLO(keys::function_key(1)), keys::function_key(1));
}

}  // namespace
}  // namespace ruota
