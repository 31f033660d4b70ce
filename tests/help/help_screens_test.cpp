// Each help screen called directly, over a caller's screen that fills every row with text and
// graphics: what it shows, which key closes it and what it leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "help/expected_help_screens.h"
#include "platform/memory/memory_machine.h"
#include "platform/screen_text.h"
#include "shell/expected_rows.h"
#include "support/screen_bench.h"

namespace ruota {
namespace {

using testing::ExpectedHelp;
using testing::painted;
using testing::shown;

constexpr int kViewFirst = 7;
constexpr int kViewLast = 55;
constexpr int kBandTop_px = (kViewFirst - 1) * kCell_px;  // first pixel row of the viewport
constexpr int kBandEnd_px = kViewLast * kCell_px;         // first pixel row below it

// Lets a test look at the screen each time the program polls the keyboard.
class WatchedMachine : public MemoryMachine {
 public:
  std::function<void()> on_poll;
  Key poll_key() override {
    if (on_poll) on_poll();
    return MemoryMachine::poll_key();
  }
};

// A caller's screen, as full as it can be: marked rows outside the text viewport, text on every
// row inside it, a graphics viewport with its frame and a line, and a RUOTA full of values.
struct Caller : testing::Bench<WatchedMachine> {
  Display before;

  Caller() {
    con.SCHERMO_GRAFICO();
    con.VISTA_TESTO(kViewFirst, kViewLast);
    con.COLORE(12);
    for (int row : {1, 2, 3, 4, 5, 6, 56, 57, 58, 59, 60}) {
      con.POSIZIONA(row, 1);
      con.SCRIVI_RIGA("riga " + std::to_string(row) + " fuori dalla vista");
    }
    con.COLORE(9);
    for (int row = kViewFirst; row < kViewLast; ++row) {
      con.POSIZIONA(row, 3);
      con.SCRIVI_RIGA(std::string(77, 'W'));
    }
    for (int x = 0; x < kScreenWidth_px; ++x) con.plot_clipped(x, kBandEnd_px - 1, 13);
    con.VISTA_GRAFICA(50, 50, 600, 425, 12);
    for (int x = 50; x <= 600; ++x) con.plot_clipped(x, 50 + x % 376, 15);
    ruota.N = 20;
    ruota.M = 2.5f;
    ruota.H = 5.4f;
    ruota.A = "H";
    ruota.FORMAT = "##.##";
    before = con.display();
  }

  // Runs a help screen; false when it was still waiting for its key as the keys ran out.
  bool show(void (*help)(Session&)) {
    try {
      help(s);
      return true;
    } catch (const MachineStopped&) {
      return false;
    }
  }

  bool outside_viewport_untouched() const {
    const Display& now = con.display();
    for (int y = 0; y < kScreenHeight_px; ++y) {
      if (y == kBandTop_px) y = kBandEnd_px;
      for (int x = 0; x < kScreenWidth_px; ++x)
        if (now.pixel(x, y) != before.pixel(x, y)) return false;
    }
    return true;
  }

  bool viewport_blank() const {
    for (int y = kBandTop_px; y < kBandEnd_px; ++y)
      for (int x = 0; x < kScreenWidth_px; ++x)
        if (con.display().pixel(x, y) != 0) return false;
    return true;
  }
};

// Every row of the viewport, as text and as colours, against what the help screen must show.
void expect_help_text(const ExpectedHelp& help, const Display& display) {
  std::vector<std::string> text(kViewLast + 1), colours(kViewLast + 1);
  for (const auto& line : help.lines) {
    text[line.row] = shown(line.text);
    colours[line.row] = painted(line.text, line.colour);
  }
  for (int row = kViewFirst; row <= kViewLast; ++row) {
    EXPECT_EQ(screen_row(display, row), text[row]) << help.name << " row " << row;
    EXPECT_EQ(colour_row(display, row), colours[row]) << help.name << " row " << row;
  }
}

class HelpScreen : public ::testing::TestWithParam<ExpectedHelp> {};

TEST_P(HelpScreen, ShowsItsTextRowByRowOverAClearedViewport) {
  auto caller = std::make_unique<Caller>();
  EXPECT_FALSE(caller->show(GetParam().show));  // waiting for its key

  expect_help_text(GetParam(), caller->con.display());
  EXPECT_EQ(caller->con.cursor(), (CellPosition{GetParam().cursor_row, 1}));
  EXPECT_EQ(caller->machine.typing_cursor(), std::nullopt);
  EXPECT_TRUE(caller->outside_viewport_untouched());
  EXPECT_EQ(caller->machine.beeps(), 0);
}

TEST_P(HelpScreen, AnyKeyClosesItSilentlyAndLeavesTheViewportBlank) {
  // Keys the calling screens accept and keys they refuse alike; extended keys are one key.
  for (const char* key : {"x", "H", "q", "1", "{F1}", "{Esc}", "{Enter}", "{Up}", "{Alt+X}"}) {
    SCOPED_TRACE(key);
    auto caller = std::make_unique<Caller>();
    const RUOTA ruota_before = caller->ruota;
    caller->machine.queue(parse_key_script(key));
    caller->machine.type("z");

    ASSERT_TRUE(caller->show(GetParam().show));
    EXPECT_TRUE(caller->viewport_blank());
    EXPECT_TRUE(caller->outside_viewport_untouched());
    EXPECT_EQ(caller->con.cursor(), (CellPosition{kViewFirst, 1}));
    EXPECT_EQ(caller->con.foreground(), 14);
    EXPECT_EQ(caller->machine.beeps(), 0);
    EXPECT_EQ(caller->ruota, ruota_before);      // A included
    EXPECT_EQ(caller->machine.poll_key(), "z");  // exactly one key taken
  }
}

TEST_P(HelpScreen, KeyTypedAheadClosesItOnceTheTextIsComplete) {
  auto caller = std::make_unique<Caller>();
  std::vector<Display> seen_at_poll;
  caller->machine.on_poll = [&] { seen_at_poll.push_back(caller->con.display()); };
  caller->machine.type("x");

  ASSERT_TRUE(caller->show(GetParam().show));
  ASSERT_EQ(seen_at_poll.size(), 1u);
  expect_help_text(GetParam(), seen_at_poll.front());
  EXPECT_TRUE(caller->viewport_blank());
}

std::string screen_name(const ::testing::TestParamInfo<ExpectedHelp>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Help, HelpScreen, ::testing::ValuesIn(testing::expected_help_screens()),
                         screen_name);

}  // namespace
}  // namespace ruota
