/*
 * Drives the five calculation screens with scripted keys and compares texts, colours, beeps and
 * stored quantities with the values expected here. The GearScreens tests run the whole program
 * from the main menu, so the first key picks the screen and the second a method or a command. The
 * GearScreenRoutine tests call one screen function directly and look at the screen it returns and
 * at what it leaves behind. kScreens and kAsks hold the expected texts, and viewport_with lays
 * them out as the rows to compare.
 */
#include "calculation/calculation_screens.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "script/key_script.h"
#include "shell/main_menu.h"
#include "support/screen_bench.h"
#include "support/scripted_program.h"

namespace ruota {
namespace {

using testing::ScriptedProgram;

// A row as the screen shows it: the text from `column`, trailing blanks trimmed.
std::string at(int column, std::string_view text) {
  // Columns count from 1, so column 28 means 27 blanks before the text.
  std::string row = std::string(column - 1, ' ') + std::string(text);
  // For a row of blanks find_last_not_of gives npos, and adding 1 wraps to 0, which yields an
  // empty string.
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// The colour row of a text written in yellow: 'e' under each character, '.' under blanks.
std::string yellow(std::string_view row) {
  std::string colours;
  for (char c : row) colours += c == ' ' ? '.' : 'e';
  return colours;
}

std::vector<std::string> viewport_rows(const ScriptedProgram& p) {
  std::vector<std::string> rows;
  for (int r = 7; r <= 55; ++r) rows.push_back(p.row(r));
  return rows;
}

// Rows 7 to 55 holding only the given rows; every other row blank.
std::vector<std::string> viewport_with(std::initializer_list<std::pair<int, std::string>> rows) {
  // Rows 7 to 55 make 49 entries at index row - 7, so a row outside that range must not be passed.
  std::vector<std::string> all(49);
  for (const auto& [row, text] : rows) all[row - 7] = text;
  return all;
}

// ---- The five screens as they are drawn --------------------------------------------------

struct ScreenCase {
  const char* menu_key;
  std::string_view title;
  int hyphens;  // underline length
  // An empty fourth entry marks a screen with three methods: row 18 is then expected blank and key
  // 4 refused.
  std::array<std::string_view, 4> methods;
  std::string_view choice;
};

// In these five cases `hyphens` equals the title's length, 42 for the second screen, so a changed
// title needs a new count.
const ScreenCase kScreens[] = {
    {"1",
     "Per il calcolo del numero dei denti occorre sapere :",
     52,
     {" 1 _ il diametro primitivo e il passo", " 2 _ il diametro primitivo e il modulo",
      " 3 _ il diametro esterno e il modulo", " 4 _ il diametro esterno e il passo"},
     "Scegli  1 - 4"},
    {"2",
     "Per il calcolo del modulo occorre sapere :",
     42,
     {" 1 _ il passo e il numero di denti", " 2 _ il diametro primitivo e il numero di denti",
      " 3 _ il diametro esterno e il passo", ""},
     "Scegli  1 - 3"},
    {"3",
     "Per il calcolo del passo occorre sapere :",
     41,
     {" 1 _ il modulo e il numero di denti", " 2 _ il diametro primitivo e il numero di denti",
      " 3 _ il diametro esterno e il modulo", ""},
     "Scegli  1 - 3"},
    {"4",
     "Per il calcolo del diametro esterno occorre sapere :",
     52,
     {" 1 _ il modulo e il numero di denti", " 2 _ il diametro primitivo e il numero di denti",
      " 3 _ il diametro primitivo e il modulo", " 4 _ il passo e il numero di denti"},
     "Scegli  1 - 4"},
    {"5",
     "Per il calcolo del diametro primitivo occorre sapere :",
     54,
     {" 1 _ il modulo e il numero di denti", " 2 _ il diametro esterno e il modulo",
      " 3 _ il passo e il numero di denti", ""},
     "Scegli  1 - 3"},
};

std::vector<std::string> expected_screen(const ScreenCase& c) {
  // The methods stand on the even rows from 12 to 18. The closing line has 13 hyphens, the length
  // of "Scegli  1 - 4".
  return viewport_with({{9, at(15, c.title)},
                        {10, at(15, std::string(c.hyphens, '-'))},
                        {12, at(18, c.methods[0])},
                        {14, at(18, c.methods[1])},
                        {16, at(18, c.methods[2])},
                        {18, c.methods[3].empty() ? "" : at(18, c.methods[3])},
                        {22, at(18, c.choice)},
                        {23, at(18, "-------------")}});
}

TEST(GearScreens, EachScreenShowsItsTextsInYellowAndWaits) {
  ScriptedProgram menu;
  menu.run();
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(std::string("menu key ") + c.menu_key);
    ScriptedProgram p;
    p.keys(c.menu_key).run();
    EXPECT_EQ(viewport_rows(p), expected_screen(c));
    // The expected colours come from the row just compared, so a blank row 18 must show no colour
    // either.
    for (int row : {9, 10, 12, 14, 16, 18, 22, 23}) EXPECT_EQ(p.colours(row), yellow(p.row(row)));
    for (int row : {1, 3, 5, 58}) EXPECT_EQ(p.row(row), menu.row(row)) << "frame row " << row;
    EXPECT_EQ(p.beeps(), 0);
    EXPECT_EQ(p.activity(), Activity::waiting_for_key);
  }
}

// ---- The keys a screen accepts -----------------------------------------------------------

TEST(GearScreens, KeysOutsideTheListBeepAndLeaveTheScreenAsItIs) {
  // Method 4 exists only on MSG1 and MSG4; D and T, and the other digits, nowhere here.
  const std::string common = "dDtT5609{Enter}{Esc}{Bksp} x{F1}{Up}{Alt+A}";
  // Eight plain characters, then Enter, Esc and Bksp, then a blank and x, then three special keys:
  // 16 beeps, or 17 where 4 is refused too.
  const int common_keys = 8 + 3 + 2 + 3;
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(std::string("menu key ") + c.menu_key);
    const bool has_method_4 = !c.methods[3].empty();
    ScriptedProgram p;
    p.keys(c.menu_key + common + (has_method_4 ? "" : "4")).run();
    EXPECT_EQ(p.beeps(), common_keys + (has_method_4 ? 0 : 1));
    EXPECT_EQ(viewport_rows(p), expected_screen(c));
    EXPECT_EQ(p.activity(), Activity::waiting_for_key);
  }
}

// The question of each method's two values: key of the main menu, key of the method, the first
// question (row 9) and the second (row 11).
struct AskCase {
  const char* keys;
  std::string_view first, second;
};

// Holds the 4, 3, 3, 4 and 3 methods that kScreens lists; one left out here would go untested.
const AskCase kAsks[] = {
    {"11", "Diametro primitivo ", "Passo "},
    {"12", "Diametro primitivo ", "Modulo "},
    {"13", "Diametro esterno ", "Modulo "},
    {"14", "Diametro esterno ", "Passo "},
    {"21", "Passo ", "Numero di denti "},
    {"22", "Diametro primitivo ", "Numero di denti "},
    {"23", "Diametro esterno ", "Passo "},
    {"31", "Modulo ", "Numero di denti "},
    {"32", "Diametro primitivo ", "Numero di denti "},
    {"33", "Diametro esterno ", "Modulo "},
    {"41", "Modulo ", "Numero di denti "},
    {"42", "Diametro primitivo ", "Numero di denti "},
    {"43", "Diametro primitivo ", "Modulo "},
    {"44", "Passo ", "Numero di denti "},
    {"51", "Modulo ", "Numero di denti "},
    {"52", "Diametro esterno ", "Modulo "},
    {"53", "Passo ", "Numero di denti "},
};

TEST(GearScreens, EachMethodAsksItsTwoValuesAtRows9And11OnAClearedViewport) {
  for (const AskCase& c : kAsks) {
    SCOPED_TRACE(c.keys);
    const std::string first = std::string(c.first) + "? ";
    const std::string second = std::string(c.second) + "? ";
    ScriptedProgram p;
    p.keys(c.keys).run();
    EXPECT_EQ(viewport_rows(p), viewport_with({{9, at(28, first)}}));
    // at() trims the question's last blank, so the cursor is what proves it was written: it stands
    // one cell past the full text.
    EXPECT_EQ(p.console().cursor(), (CellPosition{9, 28 + static_cast<int>(first.size())}));

    // A second run from the main menu, with 7 as the first answer, brings up the second question.
    ScriptedProgram q;
    q.keys(std::string(c.keys) + "7{Enter}").run();
    EXPECT_EQ(viewport_rows(q), viewport_with({{9, at(28, first + "7")}, {11, at(28, second)}}));
    EXPECT_EQ(q.colours(9), yellow(q.row(9)));
    EXPECT_EQ(q.colours(11), yellow(q.row(11)));
    EXPECT_EQ(q.beeps(), 0);
  }
}

// Looks up the menu key followed by 1 in kAsks: menu key "4" finds "41" and gives "Modulo ? ".
std::string first_question_of_method_1(const ScreenCase& c) {
  for (const AskCase& a : kAsks)
    if (a.keys == std::string(c.menu_key) + "1") return std::string(a.first) + "? ";
  return "";
}

// ---- R, Q and H ----------------------------------------------------------------------------

TEST(GearScreens, RInEitherCaseStartsAfresh) {
  ScriptedProgram menu;
  menu.run();
  for (const char* keys : {"1r", "2R", "3r", "4R", "5r"}) {
    SCOPED_TRACE(keys);
    ScriptedProgram p;
    p.keys(keys).run();
    EXPECT_EQ(p.rows(), menu.rows());
    EXPECT_EQ(p.ruota(), RUOTA{});
    EXPECT_EQ(p.beeps(), 0);
  }
}

TEST(GearScreens, QInEitherCaseLeadsToTheExitScreen) {
  for (const char* keys : {"1q", "2Q", "3q", "4Q", "5q"}) {
    SCOPED_TRACE(keys);
    ScriptedProgram p;
    p.keys(keys).run();
    // The script holds nothing after Q, so the program has to end without a further key.
    EXPECT_EQ(p.activity(), Activity::ended);
    EXPECT_EQ(p.display().mode, ScreenMode::text);
    EXPECT_EQ(p.beeps(), 0);
  }
}

TEST(GearScreens, HInEitherCaseShowsTheHelpThenTheSameScreenAgain) {
  for (const ScreenCase& c : kScreens) {
    for (const char* h : {"h", "H"}) {
      SCOPED_TRACE(std::string(c.menu_key) + h);
      ScriptedProgram during;
      // The script stops with the help open. Row 12 carries the first method on all five screens,
      // so a blank there shows the list was cleared.
      during.keys(std::string(c.menu_key) + h).run();
      EXPECT_EQ(during.row(12), "") << "the method list is gone while the help is shown";

      // Any key closes the help, even one this screen would refuse.
      ScriptedProgram after;
      // D beeps when the method list gets it, so the zero beeps expected below show that the help
      // took the key.
      after.keys(std::string(c.menu_key) + h + "D").run();
      EXPECT_EQ(viewport_rows(after), expected_screen(c));
      EXPECT_EQ(after.colours(9), yellow(after.row(9)));
      EXPECT_EQ(after.beeps(), 0);

      // And the screen works as before: method 1 asks its first question.
      ScriptedProgram again;
      again.keys(std::string(c.menu_key) + h + "D1").run();
      EXPECT_EQ(viewport_rows(again), viewport_with({{9, at(28, first_question_of_method_1(c))}}));
    }
  }
}

// ---- Refused values ------------------------------------------------------------------------

TEST(GearScreens, FirstValueNotAboveZeroBeepsAndIsAskedAgainOnAClearedViewport) {
  // The empty answer is a bare Enter, and "-0" is a zero, so it is not above zero either.
  for (const char* answer : {"0", "-5", "", "0.0", "-0"}) {
    SCOPED_TRACE(std::string("answer '") + answer + "'");
    ScriptedProgram p;
    p.keys(std::string("13") + answer + "{Enter}").run();
    EXPECT_EQ(p.beeps(), 1);
    EXPECT_EQ(viewport_rows(p), viewport_with({{9, at(28, "Diametro esterno ? ")}}));
    // The cursor waits for a new answer: 28 plus the 19 characters of "Diametro esterno ? " is 47.
    EXPECT_EQ(p.console().cursor(), (CellPosition{9, 47}));
  }
}

TEST(GearScreens, SecondValueNotAboveZeroBeepsAndIsAskedAgainOnItsRow) {
  for (const char* answer : {"0", "-5", ""}) {
    SCOPED_TRACE(std::string("answer '") + answer + "'");
    ScriptedProgram p;
    // Keys 1 and 3 pick the screen and the method, and 65.1 is the first answer.
    p.keys(std::string("1365.1{Enter}") + answer + "{Enter}").run();
    // The accepted 65.1 must still stand on row 9: a refused second value repeats the second
    // question alone, unlike a refused first one, which clears the viewport.
    EXPECT_EQ(p.beeps(), 1);
    // The row is blanked from the question on and the question written again.
    EXPECT_EQ(viewport_rows(p),
              viewport_with({{9, at(28, "Diametro esterno ? 65.1")}, {11, at(28, "Modulo ? ")}}));
    EXPECT_EQ(p.console().cursor(), (CellPosition{11, 37}));
  }
}

TEST(GearScreens, NoDigitOfARefusedSecondAnswerIsLeftBesideTheNewOne) {
  ScriptedProgram typing;
  // The refused answer is longer than the new one, so a row that was not blanked would read
  // "512345". Stopping before Enter shows the row while it is being typed.
  typing.keys("1365.1{Enter}-12345{Enter}5").run();
  EXPECT_EQ(typing.row(11), at(28, "Modulo ? 5"));
  ScriptedProgram p;
  p.keys("1365.1{Enter}-12345{Enter}5{Enter}").run();
  EXPECT_EQ(p.ruota().M, 5.0f);
  EXPECT_EQ(p.row(11), at(28, "Modulo ? 5")) << "above the table computed with 5";
  EXPECT_EQ(p.colours(11), std::string(27, '.') + "eeeeee.e.e");
}

TEST(GearScreens, ValuesAcceptedAfterRefusalsCompleteTheMethod) {
  ScriptedProgram p;
  // The first question refuses 0 and -1, the second 0 and a bare Enter, which makes four beeps.
  // With DE 65.1 and M 3, N is 65.1 / 3 - 1.7 = 20, and DP is 20 times 3.
  p.keys("130{Enter}-1{Enter}65.1{Enter}0{Enter}{Enter}3{Enter}").run();
  EXPECT_EQ(p.beeps(), 4);
  EXPECT_EQ(p.ruota().DE, 65.1f);
  EXPECT_EQ(p.ruota().M, 3.0f);
  EXPECT_EQ(p.ruota().N, 20.0f);
  EXPECT_EQ(p.ruota().DP, 60.0f);
}

// ---- A method run from the screen ------------------------------------------------------------

TEST(GearScreens, FractionalTeethStayFractional) {
  ScriptedProgram p;
  p.keys("313{Enter}20.5{Enter}").run();
  const RUOTA& r = p.ruota();
  EXPECT_EQ(r.M, 3.0f);
  EXPECT_EQ(r.N, 20.5f);
  // From tests/gear/exact_reference.py, as in formulas_test.cpp.
  EXPECT_EQ(r.DP, 61.5f);
  // The hexadecimal literals pin the exact float, as EXPECT_EQ allows no tolerance. C is one float
  // step above 0.9f, so 0.9f would fail here; DE is 66.6, from (20.5 + 2) 3 - 0.9.
  EXPECT_EQ(r.P, 0x1.2d97c8p+3f);
  EXPECT_EQ(r.C, 0x1.cccccep-1f);
  EXPECT_EQ(r.DE, 0x1.0a6666p+6f);
}

TEST(GearScreens, ResultsBeyondTheFloatRangeGoOnAsInfinities) {
  ScriptedProgram p;
  // 3e38 still fits a float, whose largest value is about 3.4e38, but its quotient by 1e-30 does
  // not. The two answers stay as typed while N and DP overflow.
  p.keys("133e38{Enter}1e-30{Enter}").run();
  EXPECT_TRUE(std::isinf(p.ruota().N));
  EXPECT_TRUE(std::isinf(p.ruota().DP));
  EXPECT_EQ(p.ruota().DE, 3e38f);
  EXPECT_EQ(p.ruota().M, 1e-30f);
  EXPECT_EQ(p.activity(), Activity::waiting_for_key);
}

// The screen routine itself, called as the program's loop calls it, so that what it leaves on
// the screen for the next one can be read before that one draws.
struct RoutineRun : testing::Bench<> {
  // Queues the menu key and the script together before anything runs: MAINPROG takes the first key
  // and the screen function finds the rest. MAINPROG's return value is not looked at, so the
  // caller must pass a menu key that belongs to `screen`.
  Screen run(const char* menu_key, Screen (*screen)(Session&), std::string_view script) {
    keys(std::string(menu_key) + std::string(script));
    EXPECT_EQ(DALLINIZIO(s), Screen::MAINPROG);
    MAINPROG(s);
    return screen(s);
  }
};

TEST(GearScreenRoutine, HandsOverToTheResultsWithBothQuestionsOnScreen) {
  RoutineRun r;
  // Method 1, a bare Enter that is refused, then 3 and 20.5. The return value names the results
  // screen, which has not run yet, so the two questions are still alone in the viewport.
  EXPECT_EQ(r.run("3", MSG3, "1{Enter}3{Enter}20.5{Enter}"), Screen::RISULTATO);
  EXPECT_EQ(r.row(9), at(28, "Modulo ? 3"));
  EXPECT_EQ(r.row(10), "");
  EXPECT_EQ(r.row(11), at(28, "Numero di denti ? 20.5"));
  for (int row = 12; row <= 55; ++row) EXPECT_EQ(r.row(row), "") << "row " << row;
  EXPECT_EQ(r.con.foreground(), 14);
  EXPECT_EQ(r.machine.beeps(), 1);  // the empty first answer
  EXPECT_EQ(r.ruota.N, 20.5f);
}

TEST(GearScreenRoutine, CommandLettersGiveTheNextScreen) {
  struct Case {
    const char* menu_key;
    Screen (*screen)(Session&);
    const char* keys;
    Screen next;
  };
  // R and Q name another screen at once. After h the next key closes the help and is used up
  // there; otherwise the 4 on MSG4 would start a method. The routine then returns its own screen,
  // to be called again for a new drawing.
  const Case cases[] = {
      {"1", MSG1, "r", Screen::DALLINIZIO},  {"2", MSG2, "R", Screen::DALLINIZIO},
      {"3", MSG3, "q", Screen::USCITA},      {"4", MSG4, "Q", Screen::USCITA},
      {"5", MSG5, "hx", Screen::MSG5},       {"1", MSG1, "H{F1}", Screen::MSG1},
      {"2", MSG2, "h{Enter}", Screen::MSG2}, {"3", MSG3, "H ", Screen::MSG3},
      {"4", MSG4, "h4", Screen::MSG4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu_key) + c.keys);
    RoutineRun r;
    EXPECT_EQ(r.run(c.menu_key, c.screen, c.keys), c.next);
    EXPECT_EQ(r.machine.beeps(), 0);
    if (c.next != Screen::DALLINIZIO && c.next != Screen::USCITA) {
      // Back from the help with the viewport cleared, to be drawn again from its start.
      for (int row = 7; row <= 55; ++row) EXPECT_EQ(r.row(row), "") << "row " << row;
    }
  }
}

}  // namespace
}  // namespace ruota
