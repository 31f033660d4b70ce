#include "script/script_output.h"

#include <gtest/gtest.h>

#include "platform/text_layer.h"

namespace ruota {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the last line has no line end";
  return lines;
}

// A text screen with a blinking character, one with a background only, and a gap.
Display text_screen() {
  Display d;
  d.mode = ScreenMode::text;
  put_character(d, 1, 1, U'A', 12, 0);
  put_character(d, 1, 3, U'è', kBlinkBit + 14, 0);
  put_character(d, 1, 4, U' ', 0, 7);
  put_character(d, 25, 80, U'z', 1, 0);
  return d;
}

TEST(ScriptOutput, RowsOnly) {
  const std::vector<std::string> lines = lines_of(screen_listing(text_screen(), false));
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "A è");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[24], std::string(79, ' ') + "z");
}

TEST(ScriptOutput, ColoursFollowTheRowsAfterASeparator) {
  const std::vector<std::string> lines = lines_of(screen_listing(text_screen(), true));
  ASSERT_EQ(lines.size(), 25u + 1 + 25);
  EXPECT_EQ(lines[0], "A è");
  EXPECT_EQ(lines[25], "--");
  EXPECT_EQ(lines[26], "c.e");  // blinking yellow is e; a lit background alone is a dot
  EXPECT_EQ(lines[27], "");
  EXPECT_EQ(lines[50], std::string(79, '.') + "1");
}

TEST(ScriptOutput, GraphicsScreenHasSixtyRows) {
  Display d;
  d.mode = ScreenMode::graphics;
  put_character(d, 60, 2, U'Q', 15, 0);
  const std::vector<std::string> lines = lines_of(screen_listing(d, true));
  ASSERT_EQ(lines.size(), 60u + 1 + 60);
  EXPECT_EQ(lines[59], " Q");
  EXPECT_EQ(lines[60], "--");
  EXPECT_EQ(lines[120], ".f");
}

TEST(ScriptOutput, StatusLine) {
  Display graphics;
  graphics.mode = ScreenMode::graphics;
  const Display text;
  EXPECT_EQ(status_line(graphics, 1, Activity::waiting_for_key),
            "screen=graphics beeps=1 state=key");
  EXPECT_EQ(status_line(graphics, 0, Activity::typing_number),
            "screen=graphics beeps=0 state=number");
  EXPECT_EQ(status_line(text, 12, Activity::ended), "screen=text beeps=12 state=ended");
}

}  // namespace
}  // namespace ruota
