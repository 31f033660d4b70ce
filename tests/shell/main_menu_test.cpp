/*
 * Pins down the main menu: what it draws, which keys it refuses with a beep, and how R, help and
 * the digits leave it. Most tests run the whole program on a key script and read the rows,
 * colours, pixels and RUOTA it stops with. Two call show_screen through a Bench instead, to see
 * the state after the menu has taken its key and before another screen runs. Where pixels are
 * compared, the expected picture comes from a second run and not from a stored image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "shell/expected_rows.h"
#include "support/screen_bench.h"
#include "support/scripted_program.h"

namespace ruota {
namespace {

using testing::Bench;
using testing::painted;
using testing::ScriptedProgram;
using testing::shown;

TEST(MainMenu, ShowsFrameAndMenu) {
  ScriptedProgram p;
  p.run();
  EXPECT_EQ(p.row(1), std::string(15, ' ') + std::string(50, '*'));
  EXPECT_EQ(p.row(3), std::string(15, ' ') + "*  PROCEDURA PER IL CALCOLO DELLA RUOTA DENTATA  *");
  EXPECT_EQ(p.row(12), std::string(17, ' ') + "1 - Il N° DEI DENTI");
  // One colour digit for each character that is not blank; the ° is two bytes but takes one place.
  EXPECT_EQ(p.colours(12), ".................e.e.ee.ee.eee.eeeee");
  EXPECT_EQ(p.row(58),
            " <D=Disegno>  <T=Tabella calcoli>  <R=Ripete il calcolo>     <H=Help> <Q=Quit>");
}

// A text the menu must show, with its colour as the digit that colours() gives: 'c' for 12, 'e'
// for 14.
struct Placed {
  int row;
  int column;
  std::string_view text;
  char colour;
};

constexpr std::string_view kStars = "**************************************************";
constexpr Placed kMainMenu[] = {
    {1, 16, kStars, 'c'},
    {3, 16, "*  PROCEDURA PER IL CALCOLO DELLA RUOTA DENTATA  *", 'c'},
    {5, 16, kStars, 'c'},
    {9, 18, "Vuoi calcolare :", 'e'},
    {10, 18, "----------------", 'e'},
    {12, 18, "1 - Il N° DEI DENTI  ", 'e'},
    {14, 18, "2 - Il MODULO           ", 'e'},
    {16, 18, "3 - Il PASSO in mm  ", 'e'},
    {18, 18, "4 - Il DIAMETRO della circonferenza esterna ", 'e'},
    {20, 18, "5 - Il DIAMETRO della circonferenza primitiva  ", 'e'},
    {24, 18, "Scegli  1 - 5", 'e'},
    {25, 18, "-------------", 'e'},
    {58, 2, "<D=Disegno>  <T=Tabella calcoli>  <R=Ripete il calcolo>     <H=Help> <Q=Quit>", 'c'},
};

TEST(MainMenu, EveryRowCellByCell) {
  ScriptedProgram p;
  p.run();
  // 61 entries let rows 1 to 60 serve as indexes. Rows that kMainMenu does not name stay empty, so
  // the loop below also fails on anything drawn there.
  std::vector<std::string> text(61), colours(61);
  for (const Placed& placed : kMainMenu) {
    // shown() trims the blanks that end some menu texts, because row() cannot tell them from an
    // empty background.
    text[placed.row] = shown(placed.text, placed.column);
    colours[placed.row] = painted(placed.text, placed.colour, placed.column);
  }
  for (int row = 1; row <= 60; ++row) {
    EXPECT_EQ(p.row(row), text[row]) << "row " << row;
    EXPECT_EQ(p.colours(row), colours[row]) << "row " << row;
  }
  EXPECT_EQ(p.display().mode, ScreenMode::graphics);
  // The viewport leaves out the frame above and the command bar on row 58, and the cursor waits at
  // its first cell.
  EXPECT_EQ(p.console().text_viewport_first_row(), 7);
  EXPECT_EQ(p.console().text_viewport_last_row(), 55);
  EXPECT_EQ(p.console().cursor(), (CellPosition{7, 1}));
  EXPECT_EQ(p.activity(), Activity::waiting_for_key);
  EXPECT_EQ(p.beeps(), 0);
}

TEST(MainMenu, LowerCaseRRestartsWithRuotaCleared) {
  ScriptedProgram fresh;
  fresh.run();
  ScriptedProgram p;
  p.keys("r").run();
  EXPECT_EQ(p.beeps(), 0);
  EXPECT_EQ(p.ruota(), RUOTA{});  // even A, which the key wait had set to "R"
  // Rows and colours could agree while single pixels differ, so the restart is held to the full
  // picture.
  EXPECT_TRUE(p.display().pixels == fresh.display().pixels);
}

// Keys the main menu refuses, the bar's own D and T among them.
constexpr const char* kRefusedKeys[] = {"D",     "d", "T",       "t",       "{F1}", "{Esc}",
                                        "{Up}",  "6", "0",       "{Enter}", " ",    "{Bksp}",
                                        "{Tab}", "x", "{Alt+A}", "{PgDn}",  "{Del}"};

TEST(MainMenu, RefusedKeysBeepOnceEachAndChangeNothingOnScreen) {
  ScriptedProgram fresh;
  fresh.run();
  for (const char* key : kRefusedKeys) {
    SCOPED_TRACE(key);
    // A new program for each key, so the one beep and the unchanged picture belong to that key
    // alone.
    ScriptedProgram p;
    p.keys(key).run();
    EXPECT_EQ(p.beeps(), 1);
    EXPECT_TRUE(p.display().pixels == fresh.display().pixels);
    EXPECT_EQ(p.ruota(), RUOTA{});  // A included: a refused key is not written there
  }
}

// A refused key changes nothing in RUOTA; A holds the key accepted last.
TEST(MainMenu, RefusedKeyLeavesRuotaAsItWas) {
  for (const char* key : kRefusedKeys) {
    SCOPED_TRACE(key);
    ScriptedProgram p;
    p.keys(key).run();
    // No key was accepted before the refused one, so A must still have its initial empty value.
    EXPECT_EQ(p.ruota().A, "");
  }
}

TEST(MainMenu, EveryPressOfARefusedKeyBeeps) {
  ScriptedProgram p;
  p.keys("{F1}{F1}{Up}{Up}{Up}dd").run();
  // Two F1, three Up and two d: a repeated key is not merged with the one before.
  EXPECT_EQ(p.beeps(), 7);
}

TEST(MainMenu, KeysTypedAheadAreTakenOneByOneInOrder) {
  // d, t and F1 are refused with a beep each, 2 is accepted and ends the menu, and 5 must stay
  // queued.
  auto bench = Bench<>::with_keys("dt{F1}25");
  EXPECT_EQ(show_screen(Screen::MAINPROG, bench->s), Screen::MSG2);
  EXPECT_EQ(bench->machine.beeps(), 3);
  EXPECT_EQ(bench->ruota.A, "2");
  EXPECT_EQ(bench->machine.poll_key(), "5");  // still waiting for the next screen
}

TEST(MainMenu, HelpThenAnyKeyRestartsExactlyLikeR) {
  ScriptedProgram restarted;
  restarted.keys("r").run();
  for (const char* key : {"x", "{F1}", "{Esc}", "q", "1", "h", " "}) {
    SCOPED_TRACE(key);
    ScriptedProgram p;
    // The second key only closes the help. Keys with a meaning on the menu, such as q, 1 or h,
    // must not act there as well, or the final picture would differ from a restart.
    p.keys("h").keys(key).run();
    EXPECT_EQ(p.beeps(), 0);
    EXPECT_EQ(p.ruota(), restarted.ruota());
    EXPECT_EQ(p.rows(), restarted.rows());
    EXPECT_TRUE(p.display().pixels == restarted.display().pixels);
  }
}

TEST(MainMenu, ClearingTheMenuLeavesFrameAndCommandBar) {
  ScriptedProgram fresh;
  fresh.run();
  for (const char* key : {"1", "2", "3", "4", "5"}) {
    SCOPED_TRACE(key);
    auto bench = Bench<>::with_keys(key);
    // Returns as soon as the digit is taken, so the display still holds what the menu itself left
    // behind.
    show_screen(Screen::MAINPROG, bench->s);
    const Display& d = bench->con.display();
    int changed_outside = 0, lit_inside = 0;
    for (int y = 0; y < kScreenHeight_px; ++y)
      for (int x = 0; x < kScreenWidth_px; ++x) {
        // Text rows 7 to 55 in pixels. Rows count from 1, so row 7 starts at 6 * kCell_px and row
        // 55 ends just before 55 * kCell_px.
        const bool inside = y >= 6 * kCell_px && y < 55 * kCell_px;
        // Inside, every pixel must be back to colour 0; outside, each must equal a menu that is
        // still waiting.
        if (inside && d.pixel(x, y) != 0) ++lit_inside;
        if (!inside && d.pixel(x, y) != fresh.display().pixel(x, y)) ++changed_outside;
      }
    EXPECT_EQ(lit_inside, 0);
    EXPECT_EQ(changed_outside, 0);
    EXPECT_EQ(bench->con.cursor(), (CellPosition{7, 1}));
  }
}

}  // namespace
}  // namespace ruota
