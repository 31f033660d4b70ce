// The results table called directly, on a RUOTA filled as a calculation leaves it.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <string_view>

#include "platform/memory/memory_machine.h"
#include "results/risultato.h"
#include "results/table_rows.h"
#include "results/table_text.h"
#include "support/same_float.h"
#include "support/screen_bench.h"

namespace ruota {
namespace {

using testing::expect_rows;
using testing::kModule3Teeth20;

// A graphics screen with the program's text viewport and the figures of module 3, 20 teeth.
struct ResultsRun : testing::Bench<> {
  ResultsRun() {
    con.SCHERMO_GRAFICO();
    con.VISTA_TESTO(7, 55);
    r.N = 20;
    r.M = 3;
    r.P = 0x1.2d97c8p+3f;  // 9.424778
    r.DP = 60;
    r.DE = 65.1f;
    r.C = 0.90000004f;
  }
  Screen show(std::string_view script) {
    keys(script);
    return RISULTATO(s);
  }
  bool viewport_blank() const {
    for (int row = 7; row <= 55; ++row)
      if (!screen_row(con.display(), row).empty()) return false;
    return true;
  }

  RUOTA& r = ruota;
};

TEST(ResultsScreen, PrintsTheWholeTableAndLeavesCursorAndColourAfterIt) {
  ResultsRun run;
  EXPECT_EQ(run.show("q"), Screen::USCITA);
  expect_rows(run.con.display(), kModule3Teeth20);
  EXPECT_EQ(run.con.cursor(), (CellPosition{54, 1}));
  EXPECT_EQ(run.con.foreground(), 11);
  EXPECT_SAME_FLOAT(run.r.T, 0x1.02a074p+12f) << "T keeps the third row's value";
  EXPECT_EQ(run.r.FORMAT, table::kFormat);
  EXPECT_EQ(run.r.FORMAT1, table::kFormat1);
  EXPECT_EQ(run.r.FORMAT3, table::kFormat3);
}

TEST(ResultsScreen, CommandKeysInEitherCase) {
  struct Case {
    std::string_view keys;
    Screen next;
    bool cleared;  // the text viewport is blank afterwards
  };
  for (const Case c : {Case{"r", Screen::DALLINIZIO, false}, Case{"R", Screen::DALLINIZIO, false},
                       Case{"q", Screen::USCITA, false}, Case{"Q", Screen::USCITA, false},
                       Case{"d", Screen::DISEGNO, true}, Case{"D", Screen::DISEGNO, true},
                       Case{"t", Screen::RISULTATO, true}, Case{"T", Screen::RISULTATO, true},
                       // the help screen's own key, then it clears the viewport
                       Case{"hx", Screen::RISULTATO, true}, Case{"Hx", Screen::RISULTATO, true}}) {
    SCOPED_TRACE(c.keys);
    ResultsRun run;
    EXPECT_EQ(run.show(c.keys), c.next);
    EXPECT_EQ(run.r.A, std::string(1, static_cast<char>(std::toupper(c.keys[0]))));
    EXPECT_EQ(run.viewport_blank(), c.cleared);
    EXPECT_EQ(run.machine.beeps(), 0);
    EXPECT_FALSE(run.machine.keys_left());
  }
}

TEST(ResultsScreen, OtherKeysBeepAndLeaveTheTable) {
  ResultsRun run;
  EXPECT_THROW(run.show("{F1}{Up}{Alt+A}{Esc}{Enter} x5a"), MachineStopped);
  EXPECT_EQ(run.machine.beeps(), 9);
  expect_rows(run.con.display(), kModule3Teeth20);
}

TEST(ResultsScreen, BlackFramePaintsOverTheDrawingsYellowOne) {
  ResultsRun run;
  run.con.VISTA_GRAFICA(50, 50, 600, 425, 14);  // as the drawing leaves it
  run.con.PULISCI_GRAFICO();
  run.show("q");
  ASSERT_TRUE(run.con.graphics_viewport().has_value());
  EXPECT_EQ(*run.con.graphics_viewport(), (PixelRect{50, 50, 600, 425}));
  const Display& d = run.con.display();
  for (int x = 49; x <= 601; ++x) {  // rows 7 and 54, which the table leaves blank
    EXPECT_EQ(d.pixel(x, 49), 0) << x;
    EXPECT_EQ(d.pixel(x, 426), 0) << x;
  }
  // Down the sides the table's own characters cover the frame; any pixel of it left would make
  // its cell read as something other than text.
  for (int row = 7; row <= 55; ++row)
    EXPECT_EQ(screen_row(d, row).find("\u2591"), std::string::npos) << "row " << row;
  expect_rows(d, kModule3Teeth20);
}

}  // namespace
}  // namespace ruota
