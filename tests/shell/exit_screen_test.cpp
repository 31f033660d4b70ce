/*
 * Plays Q into the whole program and checks the picture it ends on, how long that picture stays
 * and what is left behind. Each test runs a key script in a ScriptedProgram of its own and
 * afterwards reads the display, clock, cursor and activity. The title and credit positions are
 * shared: two tests compare the cells inside them, and a third uses in_title and in_credits to
 * require that the rest is blank.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/utf8.h"
#include "screen_base/settings.h"
#include "support/scripted_program.h"

namespace ruota {
namespace {

using testing::ScriptedProgram;

// Rows and columns count from 1, so the block covers rows 7 to 14 and columns 21 to 58.
constexpr int kTitleFirstRow = 7;
constexpr int kTitleColumn = 21;
constexpr std::string_view kTitle[] = {
    "                                      ", "              CALCOLO DEI             ",
    "                                      ", "               PARAMETRI              ",
    "                                      ", "         DI UNA RUOTA DENTATA         ",
    "            A DENTI DRITTI            ", "                                      ",
};
constexpr int kCreditColumn = 17;
// Blinking is a bit of the foreground number, so a steady yellow 14 would not compare equal.
constexpr std::uint8_t kBlinkingYellow = kBlinkBit + 14;

struct Credit {
  int row;
  std::string_view text;
};
constexpr Credit kCredits[] = {{16, settings::kCreditLine}, {17, settings::kWebLine}};

bool in_title(int row, int column) {
  return row >= kTitleFirstRow && row < kTitleFirstRow + 8 && column >= kTitleColumn &&
         column < kTitleColumn + 38;
}

bool in_credits(int row, int column) {
  // Lengths are in characters, one to a column, and include the blanks around the text: a line of
  // 46 covers columns 17 to 62.
  for (const Credit& credit : kCredits)
    if (row == credit.row && column >= kCreditColumn &&
        column < kCreditColumn + static_cast<int>(utf8::length(credit.text)))
      return true;
  return false;
}

TEST(ExitScreen, TitleBlockIsBlackOnGrey) {
  ScriptedProgram p;
  p.keys("q").run();
  ASSERT_EQ(p.display().mode, ScreenMode::text);
  for (int i = 0; i < 8; ++i) {
    const int row = kTitleFirstRow + i;
    for (int column = kTitleColumn; column < kTitleColumn + 38; ++column) {
      const TextCell& cell = p.display().cell(row, column);
      EXPECT_EQ(cell.ch, static_cast<char32_t>(kTitle[i][column - kTitleColumn]))
          << row << "," << column;
      EXPECT_EQ(cell.fg, 0) << row << "," << column;
      EXPECT_EQ(cell.bg, 7) << row << "," << column;
    }
  }
  // The 34 blanks are the 20 columns left of the block plus the 14 that begin the title line.
  EXPECT_EQ(p.row(8), std::string(34, ' ') + "CALCOLO DEI");
}

TEST(ExitScreen, CreditLinesBlinkInYellowFromColumn17) {
  ScriptedProgram p;
  p.keys("q").run();
  for (const Credit& credit : kCredits) {
    // Decoded first, so that i counts columns and not UTF-8 bytes.
    const std::u32string text = utf8::decode(credit.text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const TextCell& cell = p.display().cell(credit.row, kCreditColumn + static_cast<int>(i));
      EXPECT_EQ(cell.ch, text[i]) << credit.row << "," << i;
      EXPECT_EQ(cell.fg, kBlinkingYellow) << credit.row << "," << i;
      EXPECT_EQ(cell.bg, 0) << credit.row << "," << i;
    }
  }
}

TEST(ExitScreen, NothingElseIsOnTheScreen) {
  ScriptedProgram p;
  p.keys("q").run();
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (in_title(row, column) || in_credits(row, column)) continue;
      // Compares the whole cell, so a stray colour under a blank fails too.
      EXPECT_EQ(p.display().cell(row, column), TextCell{}) << row << "," << column;
    }
  }
}

TEST(ExitScreen, WithoutAKeyTheRunEndsAfterSixSeconds) {
  ScriptedProgram p;
  p.keys("q").run();
  EXPECT_EQ(p.machine().clock_s(), 6);
  EXPECT_EQ(p.activity(), Activity::ended);
  // The row below the last credit line, which is on row 17.
  EXPECT_EQ(p.console().cursor(), (CellPosition{18, 1}));
  EXPECT_EQ(p.beeps(), 0);
}

TEST(ExitScreen, AKeyDuringTheWaitEndsItAtOnceAndIsLeftUnread) {
  ScriptedProgram p;
  // The x comes one second into the wait, so the clock stops at 1 instead of 6.
  p.keys("q{Wait 1}x").run();
  EXPECT_EQ(p.machine().clock_s(), 1);
  EXPECT_TRUE(p.machine().keys_left());  // the x
  EXPECT_EQ(p.activity(), Activity::ended);
  EXPECT_EQ(p.console().cursor(), (CellPosition{18, 1}));
  EXPECT_EQ(p.row(8), std::string(34, ' ') + "CALCOLO DEI");

  // Here the x is already queued behind the q, so no time passes.
  ScriptedProgram at_once;
  at_once.keys("qx").run();
  EXPECT_EQ(at_once.machine().clock_s(), 0);
  EXPECT_TRUE(at_once.machine().keys_left());
}

TEST(ExitScreen, ReachedFromAnotherScreenLooksTheSame) {
  ScriptedProgram from_menu;
  from_menu.keys("q").run();
  ScriptedProgram p;
  // The 1 leaves the main menu first, so the exit screen has to replace a different picture.
  p.keys("1q").run();  // Q on a calculation screen
  EXPECT_EQ(p.display().mode, ScreenMode::text);
  EXPECT_TRUE(p.display().cells == from_menu.display().cells);
  EXPECT_EQ(p.activity(), Activity::ended);
}

}  // namespace
}  // namespace ruota
