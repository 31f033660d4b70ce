// Where each key leads from each screen, one row per transition.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen_text.h"
#include "program/program.h"
#include "shell/expected_rows.h"
#include "support/screen_bench.h"

namespace ruota {
namespace {

using testing::Bench;
using testing::shown;

const std::string kMenuRow9 = shown("Vuoi calcolare :", 18);
const std::string kTitleRow8 = shown("              CALCOLO DEI             ", 21);

struct Case {
  Screen from;
  const char* keys;  // ruota-script syntax; all of them are taken
  Screen next;
  int beeps;
  const char* a;         // RUOTA::A afterwards
  bool ruota_cleared;    // the other quantities back at 0
  int row;               // a row of the screen afterwards...
  std::string row_text;  // ...and what it reads
};

const Case kCases[] = {
    {Screen::DALLINIZIO, "", Screen::MAINPROG, 0, "", true, 9, ""},
    {Screen::MAINPROG, "1", Screen::MSG1, 0, "1", false, 9, ""},
    {Screen::MAINPROG, "2", Screen::MSG2, 0, "2", false, 9, ""},
    {Screen::MAINPROG, "3", Screen::MSG3, 0, "3", false, 9, ""},
    {Screen::MAINPROG, "4", Screen::MSG4, 0, "4", false, 9, ""},
    {Screen::MAINPROG, "5", Screen::MSG5, 0, "5", false, 9, ""},
    {Screen::MAINPROG, "r", Screen::DALLINIZIO, 0, "R", false, 9, kMenuRow9},
    {Screen::MAINPROG, "R", Screen::DALLINIZIO, 0, "R", false, 9, kMenuRow9},
    {Screen::MAINPROG, "q", Screen::USCITA, 0, "Q", false, 9, kMenuRow9},
    {Screen::MAINPROG, "Q", Screen::USCITA, 0, "Q", false, 9, kMenuRow9},
    {Screen::MAINPROG, "hx", Screen::DALLINIZIO, 0, "H", false, 9, ""},  // help, then restart
    {Screen::MAINPROG, "H{Esc}", Screen::DALLINIZIO, 0, "H", false, 9, ""},
    {Screen::MAINPROG, "d1", Screen::MSG1, 1, "1", false, 9, ""},
    {Screen::MAINPROG, "t{F1}{Esc}6 0{Enter}{Up}3", Screen::MSG3, 8, "3", false, 9, ""},
    {Screen::MAINPROG, "Dq", Screen::USCITA, 1, "Q", false, 9, kMenuRow9},
    {Screen::USCITA, "", Screen::END, 0, "Z", false, 8, kTitleRow8},
    {Screen::END, "", Screen::END, 0, "Z", false, 1, ""},
};

std::string name_of(Screen screen) {
  constexpr const char* kNames[] = {"DALLINIZIO", "MAINPROG",  "MSG1",    "MSG2",   "MSG3", "MSG4",
                                    "MSG5",       "RISULTATO", "DISEGNO", "USCITA", "END"};
  return kNames[static_cast<int>(screen)];
}

TEST(ScreenGraph, EveryTransitionOfTheTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(name_of(c.from) + " + \"" + c.keys + "\"");
    auto bench = Bench<>::with_keys(c.keys);
    bench->ruota.N = 20;  // left from an earlier calculation
    bench->ruota.A = "Z";

    EXPECT_EQ(name_of(show_screen(c.from, bench->s)), name_of(c.next));
    EXPECT_EQ(bench->machine.beeps(), c.beeps);
    EXPECT_FALSE(bench->machine.keys_left());
    EXPECT_EQ(bench->ruota.A, c.a);
    EXPECT_EQ(bench->ruota.N, c.ruota_cleared ? 0.0f : 20.0f);
    EXPECT_EQ(screen_row(bench->con.display(), c.row), c.row_text);
  }
}

TEST(ScreenGraph, TheProgramStartsWithTheStartUp) {
  auto bench = Bench<>::with_keys("");
  bench->ruota.N = 20;
  bench->program.run();
  EXPECT_EQ(bench->ruota, RUOTA{});
  EXPECT_EQ(screen_row(bench->con.display(), 9), kMenuRow9);
}

}  // namespace
}  // namespace ruota
