// The tooth drawing screen on its own: a console on the in-memory machine, RUOTA as a
// calculation and the results table leave it, then DISEGNO until it hands on or waits.
#include "drawing/disegno.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>

#include "drawing/pixel_path.h"
#include "gear/exact.h"
#include "platform/text_layer.h"
#include "platform/utf8.h"
#include "results/risultato.h"
#include "support/screen_bench.h"

namespace ruota {
namespace {

using testing::lit_pixels;

// Sets up the console and the gear values before the drawing runs. A test changes single values
// through r, calls show() with a key script and then reads the framebuffer back, either pixel by
// pixel or as text cells. The screen's state stays in the harness, so a second show() starts from
// what the first one left.
struct DrawingHarness : testing::Bench<> {
  // N = 20, M = 2.5 after the results table.
  DrawingHarness() {
    // The order matters: switching the screen resets the text viewport, so rows 7 to 55 have to be
    // set afterwards.
    con.SCHERMO_GRAFICO();
    con.VISTA_TESTO(7, 55);
    r.N = 20, r.M = 2.5f, r.P = 7.8539815f, r.DE = 54.25f, r.DP = 50;
    r.H = 5, r.DI = 44.15f, r.L = 15, r.L2 = 37.5f, r.S2 = 3.1415927f, r.S1 = 3.9269907f;
  }
  // Shows the drawing and takes `keys` (ruota-script syntax): the screen it hands on to, or
  // nothing when it is left waiting for a key.
  std::optional<Screen> show(std::string_view script = "") {
    // The whole script is queued before the screen runs; once it is used up without an accepted
    // key, the screen counts as waiting.
    keys(script);
    return Bench::show(Screen::DISEGNO);
  }
  // `length` cells of a row read as text from `column` on (a cell that is not text reads '?').
  std::string text_at(int row, int column, int length) const {
    std::u32string text;
    for (int c = column; c < column + length; ++c) {
      const CellReading cell = read_cell(con.display(), row, c);
      text += cell.kind == CellReading::Kind::not_text ? U'?' : cell.ch;
    }
    return utf8::encode(text);
  }
  int colour_at(int row, int column) const { return read_cell(con.display(), row, column).colour; }

  // A short name for the state the screen reads and writes; being a reference, it lets tests
  // change a value between two calls of show().
  RUOTA& r = ruota;
};

// Both corners belong to the frame, so the picture itself has x from 50 to 600 and y from 50 to
// 425.
constexpr PixelRect kFrame{49, 49, 601, 426};

bool on_edge(const PixelRect& r, int x, int y) {
  // The containment test is needed because an edge coordinate alone names an endless line: (49,
  // 470) has the x of the left edge but lies below the frame.
  return r.contains(x, y) && (x == r.x1 || x == r.x2 || y == r.y1 || y == r.y2);
}

TEST(DrawingScreen, SetsItsReferenceValuesAtEveryEntry) {
  DrawingHarness h;
  // Values the screen must overwrite, so that a reference value merely left over from before
  // cannot pass.
  h.r.X = 1, h.r.Y = 2, h.r.ANG = 3, h.r.ANG3 = 4, h.r.ANG8 = 5;
  h.show();
  EXPECT_EQ(h.r.X, 250);
  EXPECT_EQ(h.r.Y, 380);
  struct Case {
    // A pointer to member lets one loop check nine different fields.
    float RUOTA::*name;
    long double degrees;
    float expected;
  };
  for (const Case c :
       {Case{&RUOTA::ANG, 0, 0}, Case{&RUOTA::ANG1, 29, 0.50614548f},
        Case{&RUOTA::ANG2, 180, 3.14159274f}, Case{&RUOTA::ANG3, 151, 2.63544726f},
        Case{&RUOTA::ANG4, 98.3L, 1.71565866f}, Case{&RUOTA::ANG5, 81.7L, 1.42593396f},
        Case{&RUOTA::ANG6, 99.7L, 1.74009323f}, Case{&RUOTA::ANG7, 80.3L, 1.40149939f},
        Case{&RUOTA::ANG8, 60, 1.04719758f}}) {
    EXPECT_EQ(h.r.*c.name, c.expected) << c.degrees;
    // Checks the table itself: each expected float must be its angle in degrees converted in long
    // double and rounded once. For 180 degrees that is 3.14159274.
    EXPECT_EQ(c.expected, static_cast<float>(c.degrees * std::numbers::pi_v<long double> / 180))
        << c.degrees;
  }
  // The ends of arc 28.
  EXPECT_EQ(static_cast<float>(ext(h.r.ANG5) + ext(0.09f)), 1.51593399f);
  // The 0.09 is added or taken away in extended precision and the result rounded to float once; a
  // sum rounded earlier could differ in the last digit and shift the end of the arc.
  EXPECT_EQ(static_cast<float>(ext(h.r.ANG4) - ext(0.09f)), 1.62565863f);
}

TEST(DrawingScreen, DrawsOnlyInsideItsYellowFrame) {
  DrawingHarness h;
  h.show();
  for (int y = 0; y < kScreenHeight_px; ++y)
    for (int x = 0; x < kScreenWidth_px; ++x) {
      // The inside is skipped; every other pixel must be yellow on the edge and black beyond it,
      // so a primitive that escapes the clipping shows up here.
      if (kFrame.contains(x, y) && !on_edge(kFrame, x, y)) continue;
      ASSERT_EQ(h.con.display().pixel(x, y), on_edge(kFrame, x, y) ? 14 : 0) << x << ", " << y;
    }
}

TEST(DrawingScreen, PlacesThePictureAndPaintsLaterPrimitivesOverEarlierOnes) {
  DrawingHarness h;
  h.show();
  struct Case {
    Point at;
    int colour;
    const char* why;
  };
  // Where two primitives of different colours cross, the pixel shows which was drawn last, so
  // these points fix the drawing order as well as the positions. The black point is no gap in the
  // order: arc 29 peaks at y = 971 - 599 = 372, inside text row 47 (y 368 to 375), where the root
  // diameter is written over it.
  for (const Case c : {
           Case{{110, 115}, 12, "start of leader 2"},
           Case{{240, 115}, 12, "leader 2 turns down"},
           Case{{260, 140}, 15, "top land 5 over the end of leader 3"},
           Case{{290, 140}, 15, "top land meets the right flank"},
           Case{{338, 260}, 12, "extension line 9 over the end of flank 6"},
           Case{{162, 260}, 12, "extension line 10 over the end of flank 7"},
           Case{{337, 259}, 12, "pitch circle 27 over the end of flank arc 1"},
           Case{{163, 259}, 12, "pitch circle 27 over the start of flank arc 4"},
           Case{{350, 380}, 12, "root circle 29 over the start of flank arc 1"},
           Case{{150, 380}, 12, "root circle 29 over the end of flank arc 4"},
           Case{{350, 379}, 15, "flank arc 1 just above the root circle"},
           Case{{480, 90}, 15, "back corner of the top land"},
           Case{{528, 208}, 12, "face-width line 15 over the end of flank 14"},
           Case{{541, 331}, 15, "root circle 25 meets the root edge"},
           Case{{570, 331}, 12, "tooth height: dimension over extension line"},
           Case{{580, 90}, 12, "end of the upper extension line 20"},
           Case{{351, 381}, 12, "root circle 29 over the end of arc 26"},
           Case{{149, 381}, 12, "root circle 29 over the start of arc 26"},
           Case{{250, 372}, 0, "the top of arc 29 lies under the root diameter"},
           Case{{50, 406}, 15, "arc 26 reaches the left edge"},
           Case{{600, 344}, 15, "arc 25 comes in at the right edge"},
       })
    EXPECT_EQ(h.con.display().pixel(c.at.x, c.at.y), c.colour) << c.why << " " << c.at;
}

TEST(DrawingScreen, WritesTheLabels) {
  DrawingHarness h;
  h.show();
  struct Case {
    int row, column, colour;
    std::string_view text;
  };
  for (const Case c : {
           Case{9, 20, 11, "TUTTE LE MISURE SONO ESPRESSE IN MILLIMETRI"},
           Case{30, 23, 14, "Circonf. Primitiva"},
           Case{13, 15, 14, "Circonf. Esterna"},
           Case{21, 45, 14, "Altezza del dente"},
           Case{36, 48, 14, "Larghezza del dente"},
           Case{39, 23, 14, "Spessore del dente"},
           Case{45, 25, 14, "Circonf. Interna"},
       }) {
    // The labels are plain ASCII, so their size in bytes is also their width in cells.
    EXPECT_EQ(h.text_at(c.row, c.column, static_cast<int>(c.text.size())), c.text);
    EXPECT_EQ(h.colour_at(c.row, c.column), c.colour) << c.text;
  }
}

// The six value rows, each read from its column to the end of what it writes.
struct ValueRow {
  int row, column;
  std::string text;
};

void expect_values(const DrawingHarness& h, std::initializer_list<ValueRow> rows) {
  for (const ValueRow& v : rows) {
    EXPECT_EQ(h.text_at(v.row, v.column, static_cast<int>(v.text.size())), v.text) << v.row;
    for (std::size_t i = 0; i < v.text.size(); ++i) {
      // A blank has no lit pixels, so no text colour can be read from it.
      if (v.text[i] == ' ') continue;
      EXPECT_EQ(h.colour_at(v.row, v.column + static_cast<int>(i)), 14) << v.row << ": " << i;
    }
  }
}

TEST(DrawingScreen, WritesTheValuesOverTheLinesTheyLabel) {
  DrawingHarness h;
  h.show();
  expect_values(h, {{32, 29, " 50.00"},
                    {15, 20, " 54.25"},
                    {23, 50, " 5.00"},
                    {38, 50, "da15.00 a 37.50"},
                    {41, 25, "da 3.14 a 3.93"},
                    {47, 29, " 44.15"}});
  // Each value row ends its line: the cell after it belongs to the picture again.
  EXPECT_NE(h.text_at(15, 26, 1), " ");  // leader 2 runs on at y = 115
}

// The first width is padded to five characters: 6 gives " 6.00" where 15 gives "15.00", so the
// text after it keeps its column.
TEST(DrawingScreen, SmallFaceWidthsTakeALeadingBlank) {
  DrawingHarness h;
  h.r.M = 1, h.r.L = 6, h.r.L2 = 15;
  h.show();
  expect_values(h, {{38, 50, "da 6.00 a 15.00"}});
}

// A number longer than its field is written in full behind a percent sign and pushes what follows
// to the right. 123.456 rounds to "123.46", six characters where " 5.00" has five, so it becomes
// "%123.46"; -3.5 still fits its six and is only padded.
TEST(DrawingScreen, ValuesTooWideForTheirFieldRunOnToTheRight) {
  DrawingHarness h;
  h.r.H = 123.456f, h.r.DE = 12345.678f, h.r.DI = -3.5f, h.r.L2 = 150, h.r.S2 = -0.25f;
  h.show();
  expect_values(h, {{23, 50, "%123.46"},
                    {15, 20, "%12345.68"},
                    {47, 29, " -3.50"},
                    {38, 50, "da15.00 a %150.00"},
                    {41, 25, "da-0.25 a 3.93"}});
}

TEST(DrawingScreen, ThePictureIsTheSameForEveryGear) {
  DrawingHarness small, large;
  // All the values written in the six rows differ from those of the small gear; one left equal
  // would make its row compare the same and fail the check below.
  large.r.DP = 300, large.r.DE = 306, large.r.H = 6.75f, large.r.DI = 292.5f, large.r.L = 18;
  large.r.L2 = 45, large.r.S2 = 3.7699113f, large.r.S1 = 4.712389f;
  small.show();
  large.show();
  for (int row = 1; row <= kGraphicsRows; ++row) {
    const bool value_row =
        row == 15 || row == 23 || row == 32 || row == 38 || row == 41 || row == 47;
    int differing = 0;
    for (int y = (row - 1) * kCell_px; y < row * kCell_px; ++y)
      for (int x = 0; x < kScreenWidth_px; ++x)
        differing += small.con.display().pixel(x, y) != large.con.display().pixel(x, y);
    // Works both ways: a value row must differ somewhere, and any other row must match in every
    // pixel.
    EXPECT_EQ(differing > 0, value_row) << "row " << row;
  }
}

TEST(DrawingScreen, KeysOfTheCommandBar) {
  struct Case {
    std::string_view keys;
    Screen next;
    int beeps;
  };
  for (const Case c : {
           Case{"R", Screen::DALLINIZIO, 0},
           Case{"r", Screen::DALLINIZIO, 0},
           Case{"d", Screen::DISEGNO, 0},
           Case{"T", Screen::RISULTATO, 0},
           Case{"t", Screen::RISULTATO, 0},
           Case{"q", Screen::USCITA, 0},
           Case{"hx", Screen::DISEGNO, 0},  // x closes the help screen
           Case{"x1{F1}{Enter}{Esc} {Up}Q", Screen::USCITA, 7},
       }) {
    DrawingHarness h;
    EXPECT_EQ(h.show(c.keys), c.next) << c.keys;
    EXPECT_EQ(h.machine.beeps(), c.beeps) << c.keys;
    // The accepted key must be the last one taken, with nothing of the script left unread.
    EXPECT_FALSE(h.machine.keys_left()) << c.keys;
  }
}

TEST(DrawingScreen, WithoutAnAcceptedKeyItKeepsWaiting) {
  DrawingHarness h;
  // Each of the three keys is refused with a beep, and then the script runs out.
  EXPECT_EQ(h.show("xyz"), std::nullopt);
  EXPECT_EQ(h.machine.beeps(), 3);
}

TEST(DrawingScreen, DrawingAgainShowsExactlyTheSamePixels) {
  DrawingHarness first;
  first.show();
  // Both ways of coming back to the drawing: the D key directly, and H, where the next key closes
  // the help screen.
  for (const std::string_view keys : {"d", "D", "h{Enter}", "H{F1}"}) {
    DrawingHarness again;
    ASSERT_EQ(again.show(keys), Screen::DISEGNO) << keys;
    again.r.X = 0, again.r.ANG7 = 0;  // whatever the values, they are set again
    EXPECT_EQ(again.show(), std::nullopt);
    // The whole framebuffer is compared, so a remnant of the help screen or of the first drawing
    // would fail.
    EXPECT_EQ(again.con.display().pixels, first.con.display().pixels) << keys;
  }
}

TEST(DrawingScreen, TableKeyClearsTheInsideAndLeavesOnlyTheFrame) {
  DrawingHarness h;
  ASSERT_EQ(h.show("t"), Screen::RISULTATO);
  const auto lit = lit_pixels(h.con.display());
  // Two rows of 553 pixels and two columns of 378 count each corner twice, hence the 4 taken off:
  // 1858 pixels.
  EXPECT_EQ(lit.size(), std::size_t{2 * (601 - 49 + 1) + 2 * (426 - 49 + 1) - 4});
  for (const Point p : lit) EXPECT_EQ(h.con.display().pixel(p.x, p.y), 14) << p;
}

// T: the results table drawn over what the key leaves shows no trace of the drawing, not even
// of its yellow frame.
TEST(DrawingScreen, TheTableAfterTheTableKeyIsTheTableAlone) {
  auto table = [](DrawingHarness& h) {
    // No key is queued for the table, so the machine stops it by an exception while it waits;
    // catching that leaves the finished table to be compared.
    try {
      RISULTATO(h.s);
    } catch (const MachineStopped&) {
    }
  };
  DrawingHarness after_drawing, alone;
  ASSERT_EQ(after_drawing.show("t"), Screen::RISULTATO);
  table(after_drawing);
  // The same table on a console that never showed the drawing is the reference.
  table(alone);
  EXPECT_EQ(after_drawing.con.display().pixels, alone.con.display().pixels);
}

TEST(DrawingScreen, ClearsTheTextViewportFirst) {
  DrawingHarness h;
  h.con.POSIZIONA(20, 1);
  h.con.SCRIVI_RIGA(std::string(80, 'W'));  // as if the results table were still there
  h.con.POSIZIONA(55, 1);
  h.con.SCRIVI_RIGA(std::string(80, 'W'));
  h.show();
  // Both places lie outside the frame, where the picture cannot cover them: columns 1 to 6 end at
  // x = 47, and row 55 starts at y = 432.
  EXPECT_EQ(h.text_at(20, 1, 6), "      ");
  EXPECT_EQ(h.text_at(55, 1, 80), std::string(80, ' '));
}

}  // namespace
}  // namespace ruota
