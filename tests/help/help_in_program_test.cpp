// The help screens opened with H from the screens they belong to, in a whole run.
#include <gtest/gtest.h>

#include <string>

#include "help/expected_help_screens.h"
#include "shell/expected_rows.h"
#include "support/scripted_program.h"

namespace ruota {
namespace {

using testing::ExpectedHelp;
using testing::painted;
using testing::ScriptedProgram;
using testing::shown;

// A calculation that ends on the results table: outside diameter from module 2 and 20 teeth.
constexpr std::string_view kToTable =
    "41"
    "2{Enter}"
    "20{Enter}";

const ExpectedHelp& expected(std::string_view name) {
  for (const ExpectedHelp& help : testing::expected_help_screens())
    if (help.name == name) return help;
  throw std::invalid_argument("no such help screen");
}

void expect_help_shown(const ExpectedHelp& help, const ScriptedProgram& p) {
  std::vector<std::string> text(56), colours(56);
  for (const auto& line : help.lines) {
    text[line.row] = shown(line.text);
    colours[line.row] = painted(line.text, line.colour);
  }
  for (int row = 7; row <= 55; ++row) {
    EXPECT_EQ(p.row(row), text[row]) << help.name << " row " << row;
    EXPECT_EQ(p.colours(row), colours[row]) << help.name << " row " << row;
  }
  EXPECT_EQ(p.console().cursor(), (CellPosition{help.cursor_row, 1}));
}

// Rows 1 to 6 and 56 to 60 of two runs, pixel for pixel.
void expect_same_frame(const ScriptedProgram& p, const ScriptedProgram& reference) {
  const Display& a = p.display();
  const Display& b = reference.display();
  for (int y = 0; y < kScreenHeight_px; ++y) {
    if (y == 6 * kCell_px) y = 55 * kCell_px;
    for (int x = 0; x < kScreenWidth_px; ++x)
      ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << "pixel " << x << "," << y;
  }
}

TEST(HelpInProgram, HOnTheMainMenuShowsHelpInsideTheFrame) {
  ScriptedProgram menu;
  menu.run();
  ScriptedProgram p;
  p.keys("h").run();

  expect_help_shown(expected("HELP"), p);
  expect_same_frame(p, menu);
  EXPECT_EQ(p.row(3), std::string(15, ' ') + "*  PROCEDURA PER IL CALCOLO DELLA RUOTA DENTATA  *");
  EXPECT_EQ(p.beeps(), 0);
  EXPECT_EQ(p.ruota().A, "H");  // as the main menu's key wait left it
}

// What follows the help's key on the main menu (a fresh start-up) is tested with the main menu.

// Needs the calculation screens (MSG1 is still a placeholder that takes only R and Q).
TEST(HelpInProgram, HOnACalculationScreenShowsHelp1ThenTheSameScreenAgain) {
  ScriptedProgram calculation;
  calculation.keys("1").run();
  ScriptedProgram p;
  p.keys("1h").run();
  expect_help_shown(expected("HELP1"), p);
  expect_same_frame(p, calculation);

  for (const char* key : {"x", "{F1}", "{Esc}", "5"}) {
    SCOPED_TRACE(key);
    ScriptedProgram after;
    after.keys("1h").keys(key).run();
    EXPECT_EQ(after.rows(), calculation.rows());
    EXPECT_TRUE(after.display().pixels == calculation.display().pixels);
    EXPECT_EQ(after.beeps(), 0);
  }
}

// Needs the calculation screens and the results table.
TEST(HelpInProgram, HOnTheResultsTableShowsHelp2ThenTheTableWithoutTheQuestions) {
  ScriptedProgram table;
  table.keys(kToTable).run();
  ScriptedProgram p;
  p.keys(kToTable).keys("h").run();
  expect_help_shown(expected("HELP2"), p);
  expect_same_frame(p, table);
  EXPECT_EQ(p.row(49), std::string(18, ' ') + std::string(settings::kWebAddress));

  ScriptedProgram after;
  after.keys(kToTable).keys("h{Esc}").run();
  EXPECT_NE(table.row(9), "");  // the questions above the first table
  EXPECT_NE(table.row(11), "");
  EXPECT_EQ(after.row(9), "");
  EXPECT_EQ(after.row(11), "");
  for (int row = 12; row <= 55; ++row) {
    EXPECT_EQ(after.row(row), table.row(row)) << "row " << row;
    EXPECT_EQ(after.colours(row), table.colours(row)) << "row " << row;
  }
  RUOTA values = after.ruota();
  values.A = table.ruota().A;
  EXPECT_EQ(values, table.ruota());
  EXPECT_EQ(after.beeps(), 0);
}

// Needs the calculation screens, the results table and the tooth drawing.
TEST(HelpInProgram, HOnTheDrawingShowsHelp3ThenTheDrawingAgain) {
  ScriptedProgram drawing;
  drawing.keys(kToTable).keys("d").run();
  ScriptedProgram p;
  p.keys(kToTable).keys("dh").run();
  expect_help_shown(expected("HELP3"), p);  // the tooth is gone with the rest of rows 7-55
  expect_same_frame(p, drawing);

  ScriptedProgram after;
  after.keys(kToTable).keys("dh{F1}").run();
  EXPECT_TRUE(after.display().pixels == drawing.display().pixels);
  EXPECT_EQ(after.beeps(), 0);
}

}  // namespace
}  // namespace ruota
