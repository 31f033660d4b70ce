// The results table at the end of a calculation, through the whole program.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "results/table_rows.h"
#include "support/scripted_program.h"

namespace ruota {
namespace {

using testing::colours_of;
using testing::expect_rows;
using testing::kModule3Teeth20;
using testing::ScriptedProgram;
using testing::TableRow;

// Main menu 4, method 1: the module, then the number of teeth.
std::string module_and_teeth(std::string_view module, std::string_view teeth) {
  return "41" + std::string(module) + "{Enter}" + std::string(teeth) + "{Enter}";
}

std::string at_column_28(std::string_view text) {
  return std::string(27, ' ') + std::string(text);
}

TEST(ResultsTable, Module3With20TeethBelowTheQuestions) {
  ScriptedProgram p;
  p.keys(module_and_teeth("3", "20")).run();
  EXPECT_EQ(p.row(9), at_column_28("Modulo ? 3"));
  EXPECT_EQ(p.row(11), at_column_28("Numero di denti ? 20"));
  expect_rows(p.display(), kModule3Teeth20);
  EXPECT_EQ(p.row(54), "");
  EXPECT_EQ(p.console().cursor(), (CellPosition{54, 1}));
  EXPECT_EQ(p.beeps(), 0);
}

TEST(ResultsTable, ValuesRowShowsTheFiguresAsTheirFieldsRoundThem) {
  struct Case {
    const char* what;
    std::string keys;
    float N;  // as stored
    std::string_view values_row;
  };
  const Case cases[] = {
      {"fractional teeth shown whole", module_and_teeth("3", "19.6"), 19.6f,
       "      20      3.00       9.425    6.00       63.90        58.80        51.78"},
      {"negative root diameter", module_and_teeth("3", "2"), 2.0f,
       "       2      3.00       9.425    6.00       11.10         6.00        -1.02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedProgram p;
    p.keys(c.keys).run();
    EXPECT_EQ(p.row(24), c.values_row);
    EXPECT_EQ(p.colours(24), colours_of(c.values_row, 'e'));
    EXPECT_EQ(p.row(53), kModule3Teeth20[39].text);
    EXPECT_EQ(p.ruota().N, c.N);
  }
}

// A diameter of 10000 or more overflows its field: the values row passes column 80, goes on
// on the next row and pushes every later line down by one.
TEST(ResultsTable, OverflowingValuesRowPushesTheRestDownOneRow) {
  ScriptedProgram p;
  p.keys(module_and_teeth("50", "200")).run();
  const TableRow changed[] = {
      {24, "     200     50.00      %157.080   %100.00     %10085.00      %10000.00      988", 'e'},
      {25, "3.00", 'e'},
      {34, "  Ingranggi lavoranti raramente  300.000    per denti fresati          78.540", 'e'},
      {36, "  Ingranggi normali di rinvio    500.000    per denti fusi             74.613", 'e'},
      {38, "  Ingranaggi per grande forza    750.000    denti riportati in ferro   62.832", 'e'},
      {48, "  le due ruote in ghisa                   5                          10", 'e'},
      {50, "  bronzo su ghisa o acciaio               9                          17", 'e'},
      {52, "  fibra su bronzo o acciaio              13                          25", 'e'},
  };
  expect_rows(p.display(), changed);
  for (const TableRow& fixed : kModule3Teeth20) {
    if (fixed.colour == 'e') continue;  // the figures, checked above
    expect_rows(p.display(), std::span(&fixed, 1), fixed.row < 24 ? 0 : 1);
  }
  EXPECT_EQ(p.row(9), at_column_28("Modulo ? 50"));
  EXPECT_EQ(p.console().cursor(), (CellPosition{55, 1}));
}

// A module of 100 wraps three lines (the first width row is exactly 80 columns and does not):
// the table would end on row 56, so the text viewport scrolls up twice; the frame stays.
TEST(ResultsTable, ModuleOf100ScrollsTheViewportPastRow55) {
  ScriptedProgram p;
  p.keys(module_and_teeth("100", "20")).run();
  const TableRow rows[] = {
      {7, "                           Modulo ? 100", 'e'},
      {9, "                           Numero di denti ? 20", 'e'},
      {12, kModule3Teeth20[0].text, 'b'},
      {22, "      20     %100.00      %314.159   %200.00     2170.00      2000.00      1766.", 'e'},
      {23, "00", 'e'},
      {25, kModule3Teeth20[12].text, 'b'},
      {32, "  Ingranggi lavoranti raramente  600.000    per denti fresati          %157.080", 'e'},
      {33, "", 'e'},
      {34, "  Ingranggi normali di rinvio    %1000.000    per denti fusi             %149.22", 'e'},
      {35, "6", 'e'},
      {37, "  Ingranaggi per grande forza    %1500.000    denti riportati in ferro   %125.66", 'e'},
      {38, "4", 'e'},
      {40, kModule3Teeth20[25].text, 'b'},
      {48, "  le due ruote in ghisa                   5                          48", 'e'},
      {52, "  fibra su bronzo o acciaio              13                         124", 'e'},
      {54, kModule3Teeth20[39].text, 'b'},
      {55, "", 'b'},
  };
  expect_rows(p.display(), rows);
  EXPECT_EQ(p.console().cursor(), (CellPosition{55, 1}));
  EXPECT_EQ(p.row(3), std::string(15, ' ') + "*  PROCEDURA PER IL CALCOLO DELLA RUOTA DENTATA  *");
  EXPECT_EQ(p.row(6), "");
  EXPECT_EQ(p.row(56), "");
  EXPECT_EQ(p.row(58),
            " <D=Disegno>  <T=Tabella calcoli>  <R=Ripete il calcolo>     <H=Help> <Q=Quit>");
}

// A pitch diameter of zero, or one so small that T leaves the float range: the speed rows show
// the formatter's mark for an infinite value, the table ends as usual and its keys work.
TEST(ResultsTable, InfiniteRevolutionsAreMarkedAndTheTableGoesOn) {
  struct Case {
    const char* what;
    std::string keys;
    std::string_view values_row;
  };
  const Case cases[] = {
      {"outside diameter 8.5, module 5: pitch diameter 0", "138.5{Enter}5{Enter}",
       "       0      5.00      15.708   10.00        8.50         0.00       -11.70"},
      {"pitch diameter 1E-37, module 1", "121E-37{Enter}1{Enter}",
       "       0      1.00       3.142    2.00        1.70         0.00        -2.34"},
  };
  const TableRow speeds[] = {
      {47, "  le due ruote in ghisa                   5                      %INFINITO", 'e'},
      {49, "  bronzo su ghisa o acciaio               9                      %INFINITO", 'e'},
      {51, "  fibra su bronzo o acciaio              13                      %INFINITO", 'e'},
      {53, kModule3Teeth20[39].text, 'b'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedProgram p;
    p.keys(c.keys).run();
    EXPECT_EQ(p.row(24), c.values_row);
    expect_rows(p.display(), speeds);
    ScriptedProgram again;
    again.keys(c.keys + "t").run();  // the table comes again, on a cleared viewport
    EXPECT_EQ(again.row(9), "");
    expect_rows(again.display(), speeds);
    EXPECT_EQ(again.beeps(), 0);
  }
}

// T and H draw the table again on a cleared viewport: the questions above it are gone.
TEST(ResultsTable, RedrawnWithoutTheQuestions) {
  for (std::string_view keys : {"t", "T", "hx", "tt"}) {
    SCOPED_TRACE(keys);
    ScriptedProgram p;
    p.keys(module_and_teeth("3", "20") + std::string(keys)).run();
    EXPECT_EQ(p.row(9), "");
    EXPECT_EQ(p.row(11), "");
    expect_rows(p.display(), kModule3Teeth20);
    EXPECT_EQ(p.beeps(), 0);
  }
}

TEST(ResultsTable, RestartClearsEveryQuantity) {
  ScriptedProgram p;
  p.keys(module_and_teeth("3", "20") + "r").run();
  EXPECT_EQ(p.row(9), std::string(17, ' ') + "Vuoi calcolare :");
  EXPECT_EQ(p.ruota(), RUOTA{});
}

TEST(ResultsTable, RefusedKeysBeepOnceEach) {
  ScriptedProgram p;
  p.keys(module_and_teeth("3", "20") + "{F1}{Down}x1 {Esc}").run();
  EXPECT_EQ(p.beeps(), 6);
  EXPECT_EQ(p.row(9), at_column_28("Modulo ? 3"));
  expect_rows(p.display(), kModule3Teeth20);
}

}  // namespace
}  // namespace ruota
