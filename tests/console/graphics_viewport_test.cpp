// The graphics viewport: its frame, its clipping and its clearing.
#include <gtest/gtest.h>

#include "support/console_fixture.h"

namespace ruota {
namespace {

class ConsoleGraphicsViewport : public testing::ConsoleTest {
 protected:
  int lit_pixels() const {
    int n = 0;
    for (auto p : con.display().pixels) n += p != 0;
    return n;
  }
};

TEST_F(ConsoleGraphicsViewport, FrameIsDrawnOnePixelOutside) {
  graphics_with_viewport();
  con.VISTA_GRAFICA(51, 53, 598, 421, 14);
  const Display& d = con.display();
  EXPECT_EQ(d.pixel(50, 52), 14);
  EXPECT_EQ(d.pixel(599, 422), 14);
  EXPECT_EQ(d.pixel(300, 52), 14);
  EXPECT_EQ(d.pixel(50, 300), 14);
  EXPECT_EQ(d.pixel(51, 53), 0);  // the inside is not filled
  EXPECT_EQ(d.pixel(49, 52), 0);
  EXPECT_EQ(lit_pixels(), 2 * (599 - 50 + 1) + 2 * (422 - 52 + 1) - 4);
}

TEST_F(ConsoleGraphicsViewport, PlotsAreClippedToTheInsideInAbsoluteCoordinates) {
  graphics_with_viewport();
  con.VISTA_GRAFICA(51, 53, 598, 421, 0);
  struct Case {
    int x, y;
    bool drawn;
  };
  for (const Case c :
       {Case{51, 53, true}, Case{598, 421, true}, Case{50, 200, false}, Case{599, 200, false},
        Case{200, 52, false}, Case{200, 422, false}, Case{-5, 2000, false}, Case{100, 100, true}}) {
    con.plot_clipped(c.x, c.y, 15);
    const bool inside_screen = c.x >= 0 && c.x < 640 && c.y >= 0 && c.y < 480;
    EXPECT_EQ(inside_screen && con.display().pixel(c.x, c.y) == 15, c.drawn) << c.x << "," << c.y;
  }
}

TEST_F(ConsoleGraphicsViewport, ClearBlanksExactlyTheInside) {
  graphics_with_viewport();
  con.POSIZIONA(6, 1);  // pixel rows 40-47, just above the frame
  con.SCRIVI_RIGA(std::string(80, '#'));
  con.VISTA_GRAFICA(51, 53, 598, 421, 14);
  for (int y = 53; y <= 421; ++y)
    for (int x = 51; x <= 598; ++x) con.plot_clipped(x, y, 9);
  con.PULISCI_GRAFICO();
  EXPECT_EQ(con.display().pixel(51, 53), 0);
  EXPECT_EQ(con.display().pixel(598, 421), 0);
  EXPECT_EQ(con.display().pixel(50, 52), 14);  // frame stays
  EXPECT_EQ(con.display().pixel(599, 422), 14);
  EXPECT_EQ(row(6), std::string(80, '#'));
}

TEST_F(ConsoleGraphicsViewport, TextTheClearOrTheFrameCutsIntoIsNoLongerText) {
  graphics_with_viewport();
  con.POSIZIONA(7, 6);
  con.SCRIVI_RIGA("ABCD");  // columns 6 to 9: pixels 40 to 71, rows 48 to 55
  con.POSIZIONA(20, 6);
  con.SCRIVI_RIGA("EFGH");
  con.VISTA_GRAFICA(60, 150, 600, 425, 0);  // frame in black, through row 20 at x = 59
  con.PULISCI_GRAFICO();                    // clears inside from x = 60, y = 150
  EXPECT_EQ(row(7), "     ABCD");
  // Row 20 covers y 152 to 159: the frame crosses column 8 (x 56 to 63) and the clear takes
  // the rest of that cell and all of column 9, which is blank now.
  EXPECT_EQ(row(20), "     EF░");
  con.POSIZIONA(20, 8);
  con.SCRIVI_RIGA("XY");  // written after the graphics: text again
  EXPECT_EQ(row(20), "     EFXY");
}

TEST_F(ConsoleGraphicsViewport, TextClearRemovesGraphicsInItsRows) {
  graphics_with_viewport(7, 55);
  con.VISTA_GRAFICA(50, 50, 600, 425, 14);
  con.PULISCI_TESTO();
  int lit = 0;
  for (auto p : con.display().pixels) lit += p != 0;
  EXPECT_EQ(lit, 0);  // pixel rows 48-439 hold the whole frame
}

}  // namespace
}  // namespace ruota
