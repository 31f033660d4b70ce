// The SDL machine in a real window on a virtual X server: what the window shows, the keys it
// takes, the wait, closing the window, and the bell.
#include "platform/sdl/sdl_machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/render.h"
#include "platform/sdl/sdl_machine_probe.h"
#include "platform/text_layer.h"
#include "sdl_events.h"
#include "window_image.h"

namespace ruota {
namespace {

using namespace std::chrono_literals;
using window_testing::compare_with_picture;
using window_testing::picture_area;
using window_testing::pixels_not_of;
using window_testing::window_image;

// Sets an environment variable for SDL while it lives; puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

void push(SDL_Event e) {
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// A graphics screen with text in three corners of different colours, so a shift, a flip or a
// swapped channel shows.
Display graphics_with_text() {
  Display d;
  d.mode = ScreenMode::graphics;
  put_character(d, 1, 1, U'R', 14, 0);
  put_character(d, 1, 2, U'è', 9, 0);
  put_character(d, 60, 80, U'q', 12, 0);
  put_character(d, 30, 40, U'°', 10, 0);
  d.pixel(639, 0) = 4;
  return d;
}

Display text_screen_with_text() {
  Display d;
  d.mode = ScreenMode::text;
  put_character(d, 1, 1, U'T', 15, 1);
  put_character(d, 25, 80, U'g', 0, 7);
  put_character(d, 13, 40, U'ù', 11, 4);
  return d;
}

class SdlMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { machine = SdlMachine::open(); }

  SDL_Window* window() const { return SdlMachineProbe::window(*machine); }
  RgbImage shown() const { return window_image(window()); }
  SDL_Rect area() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window(), &w, &h);
    return picture_area(w, h);
  }
  std::vector<Key> take_keys() {
    std::vector<Key> out;
    for (Key k = machine->poll_key(); !k.empty(); k = machine->poll_key()) out.push_back(k);
    return out;
  }

  std::unique_ptr<SdlMachine> machine;
};

TEST_F(SdlMachineTest, WindowIsTitledAndScaledByTheLargestWholeFactorThatFits) {
  EXPECT_NE(std::string(SDL_GetWindowTitle(window())).find("ruota"), std::string::npos);
  EXPECT_TRUE(SDL_GetWindowFlags(window()) & SDL_WINDOW_RESIZABLE);
  int w = 0, h = 0;
  SDL_GetWindowSize(window(), &w, &h);
  ASSERT_EQ(w % kScreenWidth_px, 0) << w;
  const int scale = w / kScreenWidth_px;
  EXPECT_GE(scale, 1);
  EXPECT_EQ(h, kScreenHeight_px * scale);
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window()), &usable), 0);
  EXPECT_LE(w, usable.w);
  EXPECT_LE(h, usable.h);
  EXPECT_TRUE(kScreenWidth_px * (scale + 1) > usable.w || kScreenHeight_px * (scale + 1) > usable.h)
      << "a larger whole factor fits " << usable.w << " x " << usable.h;
}

TEST_F(SdlMachineTest, PresentShowsTheGraphicsScreenInTheWindow) {
  const Display d = graphics_with_text();
  machine->present(d, std::nullopt);
  const RgbImage image = shown();
  EXPECT_EQ(compare_with_picture(image, area(), render_rgb(d)), "");
  EXPECT_GT(pixels_not_of(image, area(), kPalette[0]), 0);
}

TEST_F(SdlMachineTest, PresentShowsTheTextScreenOverTheSamePicture) {
  const Display d = text_screen_with_text();
  machine->present(d, std::nullopt);
  EXPECT_EQ(compare_with_picture(shown(), area(), render_rgb(d)), "");
}

TEST_F(SdlMachineTest, TypingCursorIsAnUnderlineDrawnInTheWindowOnly) {
  struct Case {
    ScreenMode mode;
    int cell_h_px;
  };
  for (const Case c :
       {Case{ScreenMode::graphics, kCell_px}, Case{ScreenMode::text, kTextCellHeight_px}}) {
    Display d;
    d.mode = c.mode;
    machine->present(d, CellPosition{10, 5});
    const RgbImage image = shown();
    const SDL_Rect a = area();
    const int scale_x = a.w / kScreenWidth_px;
    const int picture_h = c.mode == ScreenMode::text ? 400 : 480;
    // The bottom of cell (10, 5) and its top, in window pixels.
    const int x = a.x + (4 * kCell_px + kCell_px / 2) * scale_x;
    const int bottom = a.y + (10 * c.cell_h_px) * a.h / picture_h - 1;
    const int top = a.y + (9 * c.cell_h_px) * a.h / picture_h;
    auto at = [&](int px, int py) { return image.pixels[std::size_t(py) * image.width_px + px]; };
    EXPECT_EQ(at(x, bottom).r, kPalette[7].r) << "mode " << int(c.mode);
    EXPECT_EQ(at(x, top).r, 0) << "mode " << int(c.mode);
    const SDL_Rect elsewhere{a.x, a.y, a.w, top - a.y};
    EXPECT_EQ(pixels_not_of(image, elsewhere, kPalette[0]), 0);
  }
}

TEST_F(SdlMachineTest, ResizedWindowIsRedrawnLetterboxedWithItsAspectKept) {
  const Display d = graphics_with_text();
  machine->present(d, std::nullopt);
  SDL_SetWindowSize(window(), 1000, 500);
  for (int i = 0; i < 50 && shown().width_px != 1000; ++i) machine->wait_for_key(20ms);
  machine->wait_for_key(50ms);  // the resize and expose events are handled
  const RgbImage image = shown();
  ASSERT_EQ(image.width_px, 1000);
  ASSERT_EQ(image.height_px, 500);
  const SDL_Rect a = area();
  EXPECT_EQ(a.w, 666);
  EXPECT_EQ(a.h, 500);
  EXPECT_EQ(compare_with_picture(image, a, render_rgb(d)), "");
  EXPECT_EQ(pixels_not_of(image, {0, 0, a.x, 500}, kPalette[0]), 0) << "left bar";
  EXPECT_EQ(pixels_not_of(image, {a.x + a.w, 0, 1000 - a.x - a.w, 500}, kPalette[0]), 0)
      << "right bar";
}

TEST_F(SdlMachineTest, KeyEventsArriveAsTheKeysOfLeggiTasto) {
  using namespace window_testing;
  push(key_down(SDLK_RETURN));
  push(key_down(SDLK_F1));
  push(key_down(SDLK_a, KMOD_LALT));
  push(text("a"));
  push(key_down(SDLK_c, KMOD_LCTRL));
  push(key_down(0xE8));
  push(text("è"));
  push(key_down(0xF2, KMOD_RALT));
  push(text("@"));
  push(key_down(SDLK_PAUSE, KMOD_LCTRL, SDL_SCANCODE_PAUSE));
  const std::vector<Key> expected = {"\r", keys::function_key(1), keys::alt('A'), "\x03", "è",
                                     "@",  keys::ctrl_break()};
  EXPECT_EQ(take_keys(), expected);
}

TEST_F(SdlMachineTest, KeysAreQueuedWithoutLoss) {
  constexpr int kKeys = 2000;
  const char* letters = "abcdefghij";
  for (int i = 0; i < kKeys; ++i) {
    const char one[2] = {letters[i % 10], 0};
    push(window_testing::text(one));
  }
  const std::vector<Key> got = take_keys();
  ASSERT_EQ(got.size(), std::size_t(kKeys));
  for (int i = 0; i < kKeys; ++i) ASSERT_EQ(got[i], std::string(1, letters[i % 10])) << i;
}

TEST_F(SdlMachineTest, WaitForKeyReturnsWhenAKeyIsWaitingAndLeavesIt) {
  machine->present(Display{}, std::nullopt);
  machine->wait_for_key(1ms);  // no key: returns after its timeout
  EXPECT_EQ(machine->poll_key(), "");
  push(window_testing::text("k"));
  machine->wait_for_key(std::nullopt);
  machine->wait_for_key(std::nullopt);  // still waiting: returns at once
  EXPECT_EQ(machine->poll_key(), "k");
  EXPECT_EQ(machine->poll_key(), "");
}

TEST_F(SdlMachineTest, ClosingTheWindowStopsTheMachine) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  for (SDL_Event e : {quit, close}) {
    machine.reset();
    machine = SdlMachine::open();
    if (e.type == SDL_WINDOWEVENT) e.window.windowID = SDL_GetWindowID(window());
    push(window_testing::text("k"));  // a key still waiting does not keep it going
    push(e);
    for (int call = 0; call < 2; ++call) {
      try {
        if (call == 0)
          machine->wait_for_key(std::nullopt);
        else
          machine->poll_key();
        ADD_FAILURE() << "no stop, event " << e.type << " call " << call;
      } catch (const MachineStopped& stop) {
        EXPECT_EQ(stop.why, MachineStopped::Why::window_closed);
      }
    }
  }
}

TEST_F(SdlMachineTest, AnIdleWaitWakesOnlyForWhatBlinks) {
  Display graphics;
  graphics.mode = ScreenMode::graphics;
  Display text;
  put_character(text, 3, 3, U'x', 14, 0);
  Display blinking = text;
  put_character(blinking, 5, 5, U'x', 14 + kBlinkBit, 0);
  struct Case {
    const char* name;
    const Display& display;
    std::optional<CellPosition> cursor;
    bool wakes;
  };
  const Case cases[] = {
      {"graphics screen", graphics, std::nullopt, false},
      {"text screen", text, std::nullopt, false},
      {"text screen with blinking text", blinking, std::nullopt, true},
      {"graphics screen with the typing cursor", graphics, CellPosition{9, 20}, true},
      {"text screen with the typing cursor", text, CellPosition{9, 20}, true},
  };
  for (const Case& c : cases) {
    machine->present(c.display, c.cursor);
    const auto wake = SdlMachineProbe::wakes_after(*machine);
    EXPECT_EQ(wake.has_value(), c.wakes) << c.name;
    if (wake) {
      EXPECT_LE(*wake, 250ms) << c.name;
    }
  }
}

TEST_F(SdlMachineTest, BeepsNeverWaitAndTheirBacklogIsCapped) {
  for (int i = 0; i < 1000; ++i) machine->beep();
  EXPECT_LE(SdlMachineProbe::bell_backlog_s(*machine), 3.0);
  EXPECT_GE(SdlMachineProbe::bell_backlog_s(*machine), 2.5);
}

TEST(SdlMachineOpen, ThrowsDisplayUnavailableWithoutADisplay) {
  ScopedEnv no_display("DISPLAY", nullptr);
  ScopedEnv no_wayland("WAYLAND_DISPLAY", nullptr);
  try {
    SdlMachine::open();
    FAIL() << "a window opened without a display";
  } catch (const DisplayUnavailable& e) {
    EXPECT_STRNE(e.what(), "");
  }
}

// Tone bursts in 16-bit mono samples: runs of sound parted by at least 20 ms of silence.
int tone_bursts(const std::vector<std::int16_t>& samples, int rate_hz) {
  const std::size_t min_gap = std::size_t(rate_hz) / 50;
  int bursts = 0;
  std::size_t quiet = min_gap;
  for (std::int16_t s : samples) {
    if (std::abs(s) > 200) {
      if (quiet >= min_gap) ++bursts;
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  return bursts;
}

std::vector<std::int16_t> read_samples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

TEST(SdlMachineBell, EachBeepIsHeardThenTheDevicePausesAndCloses) {
  const auto file =
      std::filesystem::temp_directory_path() / ("ruota-bell-" + std::to_string(getpid()) + ".raw");
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv output("SDL_DISKAUDIOFILE", file.c_str());
  auto machine = SdlMachine::open();
  machine->present(Display{}, std::nullopt);
  EXPECT_FALSE(SdlMachineProbe::bell_device_open(*machine)) << "before any beep";
  for (int i = 0; i < 3; ++i) machine->beep();
  EXPECT_TRUE(SdlMachineProbe::bell_playing(*machine));
  // The disk driver plays in real time: wait until the tones are written and the bell rests.
  int bursts = 0;
  for (int i = 0; i < 100 && (bursts < 3 || SdlMachineProbe::bell_playing(*machine)); ++i) {
    machine->wait_for_key(50ms);
    bursts = tone_bursts(read_samples(file), 48000);
  }
  EXPECT_EQ(bursts, 3);
  EXPECT_FALSE(SdlMachineProbe::bell_playing(*machine));
  for (int i = 0; i < 100 && SdlMachineProbe::bell_device_open(*machine); ++i)
    machine->wait_for_key(50ms);
  EXPECT_FALSE(SdlMachineProbe::bell_device_open(*machine)) << "the device stays open when idle";
  EXPECT_EQ(tone_bursts(read_samples(file), 48000), 3);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace ruota
