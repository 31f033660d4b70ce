// Where each key leads from each screen: every screen and every key it accepts, one row per
// transition, each run through the loop's one step and named in its failure.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gear/methods.h"
#include "platform/screen_text.h"
#include "program/program.h"
#include "results/derived.h"
#include "screen_base/layout.h"
#include "shell/expected_rows.h"
#include "support/screen_bench.h"

namespace ruota {
namespace {

using testing::Bench;
using testing::shown;

const std::string kMenuRow9 = shown("Vuoi calcolare :", 18);
const std::string kTitleRow8 = shown("              CALCOLO DEI             ", 21);
const std::string kTableRow16 =
    shown(" CARATTERISTICHE DELLA RUOTA DENTATA CON ANGOLO DI PRESSIONE TRA I DENTI DI 20° ");
// Row 9 of the drawing crosses the frame (cells that are not text, read as ░) at columns 7
// and 76.
const std::string kFramedRow9 = std::string(6, ' ') + "░" + std::string(68, ' ') + "░";
const std::string kDrawingRow9 = std::string(6, ' ') + "░" + std::string(12, ' ') +
                                 "TUTTE LE MISURE SONO ESPRESSE IN MILLIMETRI" +
                                 std::string(13, ' ') + "░";
// Row 9 of each calculation screen: its title.
const std::string kTitle[] = {
    shown("Per il calcolo del numero dei denti occorre sapere :", 15),
    shown("Per il calcolo del modulo occorre sapere :", 15),
    shown("Per il calcolo del passo occorre sapere :", 15),
    shown("Per il calcolo del diametro esterno occorre sapere :", 15),
    shown("Per il calcolo del diametro primitivo occorre sapere :", 15),
};
// The second question of a method, as it stays above the results table.
std::string asked(const char* question) {
  return shown(std::string(question) + "? 3", 28);
}

struct Case {
  Screen from;
  const char* keys;  // ruota-script syntax; all of them are taken
  Screen next;
  int beeps;
  const char* a;           // RUOTA::A afterwards
  std::optional<float> n;  // RUOTA::N afterwards, where the transition decides it
  int row;                 // a row of the screen afterwards...
  std::string row_text;    // ...and what it reads
};

// Every screen starts from the figures of module 3 and 20 teeth, with A at "Z".
constexpr float kN = 20;
constexpr const char* kTwoValues = "60{Enter}3{Enter}";

const Case kCases[] = {
    {Screen::DALLINIZIO, "", Screen::MAINPROG, 0, "", 0, 9, ""},
    {Screen::MAINPROG, "1", Screen::MSG1, 0, "1", kN, 9, ""},
    {Screen::MAINPROG, "2", Screen::MSG2, 0, "2", kN, 9, ""},
    {Screen::MAINPROG, "3", Screen::MSG3, 0, "3", kN, 9, ""},
    {Screen::MAINPROG, "4", Screen::MSG4, 0, "4", kN, 9, ""},
    {Screen::MAINPROG, "5", Screen::MSG5, 0, "5", kN, 9, ""},
    {Screen::MAINPROG, "r", Screen::DALLINIZIO, 0, "R", kN, 9, kMenuRow9},
    {Screen::MAINPROG, "R", Screen::DALLINIZIO, 0, "R", kN, 9, kMenuRow9},
    {Screen::MAINPROG, "q", Screen::USCITA, 0, "Q", kN, 9, kMenuRow9},
    {Screen::MAINPROG, "Q", Screen::USCITA, 0, "Q", kN, 9, kMenuRow9},
    {Screen::MAINPROG, "hx", Screen::DALLINIZIO, 0, "H", kN, 9, ""},  // help, then restart
    {Screen::MAINPROG, "H{Esc}", Screen::DALLINIZIO, 0, "H", kN, 9, ""},
    {Screen::MAINPROG, "d1", Screen::MSG1, 1, "1", kN, 9, ""},
    {Screen::MAINPROG, "t{F1}{Esc}6 0{Enter}{Up}3", Screen::MSG3, 8, "3", kN, 9, ""},
    {Screen::MAINPROG, "Dq", Screen::USCITA, 1, "Q", kN, 9, kMenuRow9},

    // Number of teeth: four methods, the questions left above the table.
    {Screen::MSG1, "1", Screen::RISULTATO, 0, "1", std::nullopt, 11, asked("Passo ")},
    {Screen::MSG1, "2", Screen::RISULTATO, 0, "2", 20, 11, asked("Modulo ")},
    {Screen::MSG1, "3", Screen::RISULTATO, 0, "3", std::nullopt, 11, asked("Modulo ")},
    {Screen::MSG1, "4", Screen::RISULTATO, 0, "4", std::nullopt, 11, asked("Passo ")},
    {Screen::MSG1, "r", Screen::DALLINIZIO, 0, "R", kN, 9, kTitle[0]},
    {Screen::MSG1, "q", Screen::USCITA, 0, "Q", kN, 9, kTitle[0]},
    {Screen::MSG1, "hx", Screen::MSG1, 0, "H", kN, 9, ""},  // drawn again from its start
    {Screen::MSG1, "5{F1}Q", Screen::USCITA, 2, "Q", kN, 9, kTitle[0]},
    // Module: three methods.
    {Screen::MSG2, "1", Screen::RISULTATO, 0, "1", 3, 11, asked("Numero di denti ")},
    {Screen::MSG2, "2", Screen::RISULTATO, 0, "2", 3, 11, asked("Numero di denti ")},
    {Screen::MSG2, "3", Screen::RISULTATO, 0, "3", std::nullopt, 11, asked("Passo ")},
    {Screen::MSG2, "R", Screen::DALLINIZIO, 0, "R", kN, 9, kTitle[1]},
    {Screen::MSG2, "Q", Screen::USCITA, 0, "Q", kN, 9, kTitle[1]},
    {Screen::MSG2, "H{Enter}", Screen::MSG2, 0, "H", kN, 9, ""},
    {Screen::MSG2, "4r", Screen::DALLINIZIO, 1, "R", kN, 9, kTitle[1]},
    // Circular pitch: three methods.
    {Screen::MSG3, "1", Screen::RISULTATO, 0, "1", 3, 11, asked("Numero di denti ")},
    {Screen::MSG3, "2", Screen::RISULTATO, 0, "2", 3, 11, asked("Numero di denti ")},
    {Screen::MSG3, "3", Screen::RISULTATO, 0, "3", std::nullopt, 11, asked("Modulo ")},
    {Screen::MSG3, "r", Screen::DALLINIZIO, 0, "R", kN, 9, kTitle[2]},
    {Screen::MSG3, "q", Screen::USCITA, 0, "Q", kN, 9, kTitle[2]},
    {Screen::MSG3, "H ", Screen::MSG3, 0, "H", kN, 9, ""},
    {Screen::MSG3, "4q", Screen::USCITA, 1, "Q", kN, 9, kTitle[2]},
    // Outside diameter: four methods.
    {Screen::MSG4, "1", Screen::RISULTATO, 0, "1", 3, 11, asked("Numero di denti ")},
    {Screen::MSG4, "2", Screen::RISULTATO, 0, "2", 3, 11, asked("Numero di denti ")},
    {Screen::MSG4, "3", Screen::RISULTATO, 0, "3", 20, 11, asked("Modulo ")},
    {Screen::MSG4, "4", Screen::RISULTATO, 0, "4", 3, 11, asked("Numero di denti ")},
    {Screen::MSG4, "r", Screen::DALLINIZIO, 0, "R", kN, 9, kTitle[3]},
    {Screen::MSG4, "Q", Screen::USCITA, 0, "Q", kN, 9, kTitle[3]},
    {Screen::MSG4, "h4", Screen::MSG4, 0, "H", kN, 9, ""},
    {Screen::MSG4, "5{Up}R", Screen::DALLINIZIO, 2, "R", kN, 9, kTitle[3]},
    // Pitch diameter: three methods.
    {Screen::MSG5, "1", Screen::RISULTATO, 0, "1", 3, 11, asked("Numero di denti ")},
    {Screen::MSG5, "2", Screen::RISULTATO, 0, "2", std::nullopt, 11, asked("Modulo ")},
    {Screen::MSG5, "3", Screen::RISULTATO, 0, "3", 3, 11, asked("Numero di denti ")},
    {Screen::MSG5, "R", Screen::DALLINIZIO, 0, "R", kN, 9, kTitle[4]},
    {Screen::MSG5, "q", Screen::USCITA, 0, "Q", kN, 9, kTitle[4]},
    {Screen::MSG5, "hx", Screen::MSG5, 0, "H", kN, 9, ""},
    {Screen::MSG5, "4Q", Screen::USCITA, 1, "Q", kN, 9, kTitle[4]},

    // The results table and the tooth drawing: the same five letters on both.
    {Screen::RISULTATO, "r", Screen::DALLINIZIO, 0, "R", kN, 16, kTableRow16},
    {Screen::RISULTATO, "d", Screen::DISEGNO, 0, "D", kN, 16, ""},  // both viewports cleared
    {Screen::RISULTATO, "T", Screen::RISULTATO, 0, "T", kN, 16, ""},
    {Screen::RISULTATO, "q", Screen::USCITA, 0, "Q", kN, 16, kTableRow16},
    {Screen::RISULTATO, "hx", Screen::RISULTATO, 0, "H", kN, 16, ""},
    {Screen::RISULTATO, "1{Esc}Q", Screen::USCITA, 2, "Q", kN, 16, kTableRow16},
    {Screen::DISEGNO, "R", Screen::DALLINIZIO, 0, "R", kN, 9, kDrawingRow9},
    {Screen::DISEGNO, "d", Screen::DISEGNO, 0, "D", kN, 9, kDrawingRow9},
    {Screen::DISEGNO, "t", Screen::RISULTATO, 0, "T", kN, 9, kFramedRow9},
    {Screen::DISEGNO, "Q", Screen::USCITA, 0, "Q", kN, 9, kDrawingRow9},
    {Screen::DISEGNO, "h{F1}", Screen::DISEGNO, 0, "H", kN, 9, ""},
    {Screen::DISEGNO, "x{Enter}q", Screen::USCITA, 2, "Q", kN, 9, kDrawingRow9},

    {Screen::USCITA, "", Screen::END, 0, "Z", kN, 8, kTitleRow8},
    {Screen::END, "", Screen::END, 0, "Z", kN, 1, ""},
};

std::string name_of(Screen screen) {
  constexpr const char* kNames[] = {"DALLINIZIO", "MAINPROG",  "MSG1",    "MSG2",   "MSG3", "MSG4",
                                    "MSG5",       "RISULTATO", "DISEGNO", "USCITA", "END"};
  return kNames[static_cast<int>(screen)];
}

// As the main menu leaves the screen, with the figures of module 3 and 20 teeth in RUOTA.
void set_the_scene(Bench<>& bench) {
  bench.con.SCHERMO_GRAFICO();
  set_text_viewport(bench.con);
  RUOTA& r = bench.ruota;
  r.M = 3;
  r.N = kN;
  run_formulas(*method_of(Quantity::P, '1'), r);
  derive_table_quantities(r);
  r.A = "Z";
}

TEST(ScreenGraph, EveryTransitionOfTheTable) {
  for (const Case& c : kCases) {
    const bool calculates =
        c.next == Screen::RISULTATO && c.from >= Screen::MSG1 && c.from <= Screen::MSG5;
    const std::string keys = std::string(c.keys) + (calculates ? kTwoValues : "");
    SCOPED_TRACE(name_of(c.from) + " + \"" + keys + "\"");
    auto bench = Bench<>::with_keys(keys);
    set_the_scene(*bench);

    EXPECT_EQ(name_of(show_screen(c.from, bench->s)), name_of(c.next));
    EXPECT_EQ(bench->machine.beeps(), c.beeps);
    EXPECT_FALSE(bench->machine.keys_left());
    EXPECT_EQ(bench->ruota.A, c.a);
    if (c.n) {
      EXPECT_EQ(bench->ruota.N, *c.n);
    }
    EXPECT_EQ(bench->row(c.row), c.row_text);
  }
}

TEST(ScreenGraph, TheTableHasARowForEveryScreen) {
  bool from[static_cast<int>(Screen::END) + 1] = {};
  for (const Case& c : kCases) from[static_cast<int>(c.from)] = true;
  for (int s = 0; s <= static_cast<int>(Screen::END); ++s)
    EXPECT_TRUE(from[s]) << name_of(static_cast<Screen>(s));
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
