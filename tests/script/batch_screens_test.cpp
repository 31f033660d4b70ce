// The batch's screens: characters kept as ink alone, one run after another on the same memory,
// must read back, and render, exactly as a fresh program that paints every pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/render.h"
#include "platform/screen_text.h"
#include "platform/text_layer.h"
#include "script/key_script.h"
#include "script/script_run.h"

namespace ruota {
namespace {

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

const std::string kScripts[] = {
    "",
    "x",
    "413{Enter}20{Enter}",
    "413{Enter}20{Enter}d",                // lines and arcs over the viewport
    "413{Enter}20{Enter}dt",               // the table again: the viewport cleared, cells cut
    "413{Enter}20{Enter}dh",               // help over the drawing
    "413{Enter}20{Enter}dhx",              // and back to it
    "413{Enter}20{Enter}h",                //
    "413{Enter}20{Enter}ttd",              //
    "5112345{Enter}0.001{Enter}",          // lines that wrap past column 80
    "41" + repeated("abc{Enter}", 30),     // "Redo from start" until the viewport scrolls
    "41" + repeated("9", 300) + "{Bksp}",  // a long typed line
    "413{Enter}20{Enter}r413{Enter}20{Enter}d",
    "q",
    "{Ctrl+Break}",
    "413{Enter}20{Enter}d{Ctrl+Break}",
};

struct Seen {
  std::vector<std::string> rows, colours;
  RgbImage picture;
};

bool same_picture(const RgbImage& a, const RgbImage& b) {
  return a.width_px == b.width_px && a.height_px == b.height_px &&
         std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(Rgb)) == 0;
}

Seen seen(const ScriptedRun& run) {
  const Display& d = run.program.console().display();
  return {screen_rows(d), colour_rows(d), render_rgb(d)};
}

Seen painted(const std::string& keys) {
  auto run = std::make_unique<ScriptedRun>();
  run->machine.queue(parse_key_script(keys));
  run_scripted(*run);
  return seen(*run);
}

TEST(BatchScreens, InkAloneOnReusedMemoryReadsAsAFreshPaintedScreen) {
  std::map<std::string, Seen> expected_of;
  for (const std::string& keys : kScripts) expected_of[keys] = painted(keys);
  auto run = std::make_unique<ScriptedRun>();
  run->program.console().paint_text(false);
  // Every script after each of those that leave the most behind: the drawing, a scrolled
  // viewport, the text screen.
  const std::string befores[] = {kScripts[3], kScripts[10], kScripts[13]};
  for (const std::string& before : befores)
    for (const std::string& keys : kScripts) {
      SCOPED_TRACE("after " + before + " then " + keys);
      for (const std::string& k : {before, keys}) {
        run->restart();
        run->machine.queue(parse_key_script(k));
        run_scripted(*run);
      }
      const Seen& expected = expected_of[keys];
      const Seen got = seen(*run);
      EXPECT_EQ(got.rows, expected.rows);
      EXPECT_EQ(got.colours, expected.colours);
      EXPECT_TRUE(same_picture(got.picture, expected.picture)) << "the rendered picture differs";
      if (::testing::Test::HasFailure()) return;
    }
}

// The same writes on a display that paints and on one that keeps ink alone: every cell reads
// alike and the pictures match, whatever cuts across a cell holding a character.
TEST(BatchScreens, InkAloneSurvivesWhatDrawsOverCharacters) {
  const struct {
    const char* why;
    void (*after)(Display&);
  } cases[] = {
      {"nothing more", [](Display&) {}},
      {"a clear that cuts the cells at its edges",
       [](Display& d) { clear_pixels(d, 50, 50, 600, 425); }},
      {"a pixel over a character", [](Display& d) { d.pixel(52, 54) = 12; }},
      {"a black pixel over a character", [](Display& d) { d.set_pixel(51, 50, 0); }},
      {"a scroll, then a clear",
       [](Display& d) {
         scroll_rows_up(d, 7, 55);
         clear_pixels(d, 0, 0, 51, 53);
       }},
      {"a blank over a character, then a pixel",
       [](Display& d) {
         put_character(d, 7, 8, U' ', 14, 0);
         d.pixel(60, 52) = 3;
       }},
      {"rows blanked", [](Display& d) { blank_rows(d, 6, 8); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    auto painted = std::make_unique<Display>(), inked = std::make_unique<Display>();
    inked->paint_text = false;
    for (Display* d : {painted.get(), inked.get()}) {
      d->mode = ScreenMode::graphics;
      for (int column = 1; column <= kColumns; ++column)
        for (int row : {6, 7, 8, 53, 54})
          put_character(*d, row, column, U"Ag°|_"[column % 5], 1 + column % 15, 0);
      c.after(*d);
    }
    EXPECT_EQ(screen_rows(*inked), screen_rows(*painted));
    EXPECT_EQ(colour_rows(*inked), colour_rows(*painted));
    EXPECT_TRUE(same_picture(render_rgb(*inked), render_rgb(*painted)));
  }
}

}  // namespace
}  // namespace ruota
