// The SDL machine in a real window on a virtual X server: what the window shows, the keys it
// takes, the wait, closing the window, and the bell.
#include "platform/sdl/sdl_machine.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "picture_compare.h"
#include "platform/render.h"
#include "platform/screen_text.h"
#include "platform/sdl/sdl_machine_probe.h"
#include "platform/text_layer.h"
#include "sdl_events.h"
#include "window_image.h"

namespace ruota {
namespace {

using namespace std::chrono_literals;
using window_testing::compare_with_picture;
using window_testing::fit_in_window;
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
  // Where `picture` must be in the window as it is now.
  PictureFit fit(const RgbImage& picture) const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window(), &w, &h);
    return fit_in_window(picture, w, h);
  }
  // Resizes the window and waits until it shows the new size.
  void resize(int w, int h) {
    SDL_SetWindowPosition(window(), 0, 0);  // wholly on the screen, to be read back
    SDL_SetWindowSize(window(), w, h);
    for (int i = 0; i < 50 && shown().width_px != w; ++i) machine->wait_for_key(20ms);
    machine->wait_for_key(50ms);  // the resize and expose events are handled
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
  EXPECT_EQ(compare_with_picture(image, render_rgb(d)), "");
  const PictureFit f = fit(render_rgb(d));
  EXPECT_FALSE(f.smooth) << "the window opens at a whole factor";
  EXPECT_GT(pixels_not_of(image, {f.x_px, f.y_px, f.width_px, f.height_px}, kPalette[0]), 0);
}

TEST_F(SdlMachineTest, PresentShowsTheTextScreenAtItsOwnAspect) {
  const Display d = text_screen_with_text();
  machine->present(d, std::nullopt);
  EXPECT_EQ(compare_with_picture(shown(), render_rgb(d)), "");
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
    const PictureFit f = fit(render_rgb(d));
    const SDL_Rect a{f.x_px, f.y_px, f.width_px, f.height_px};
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

TEST_F(SdlMachineTest, ResizedWindowIsRedrawnCrispAtEverySize) {
  struct Case {
    int w, h;
    PictureFit graphics, text;  // where each screen must go
  };
  const Case cases[] = {
      {1000, 500, {180, 10, 640, 480, 1, false}, {180, 50, 640, 400, 1, false}},
      {1366, 768, {171, 0, 1024, 768, 2, true}, {69, 0, 1228, 768, 2, true}},
      {1500, 1000, {110, 20, 1280, 960, 2, false}, {110, 100, 1280, 800, 2, false}},
  };
  for (const Case& c : cases) {
    resize(c.w, c.h);
    const RgbImage window_size = shown();
    ASSERT_EQ(window_size.width_px, c.w);
    ASSERT_EQ(window_size.height_px, c.h);
    for (const Display& d : {graphics_with_text(), text_screen_with_text()}) {
      const bool graphics = d.mode == ScreenMode::graphics;
      SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) +
                   (graphics ? " graphics" : " text"));
      machine->present(d, std::nullopt);
      const RgbImage picture = render_rgb(d);
      EXPECT_EQ(fit(picture), graphics ? c.graphics : c.text);
      EXPECT_EQ(compare_with_picture(shown(), picture), "");
    }
  }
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

TEST_F(SdlMachineTest, F11AndAltEnterToggleFullscreenAndNeverReachTheProgram) {
  using window_testing::key_down;
  machine->present(graphics_with_text(), std::nullopt);
  const auto fullscreen = [&] {
    return (SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN) != 0;
  };
  for (const SDL_Event& toggle : {key_down(SDLK_F11), key_down(SDLK_RETURN, KMOD_LALT)}) {
    ASSERT_FALSE(fullscreen());
    push(toggle);
    EXPECT_EQ(take_keys(), std::vector<Key>{});
    EXPECT_TRUE(fullscreen());
    push(toggle);
    EXPECT_EQ(take_keys(), std::vector<Key>{});
    EXPECT_FALSE(fullscreen());
  }
}

// The main menu's numbered line 4 and the command bar's Quit item, with a drawing stroke.
Display menu_cells() {
  Display d;
  d.mode = ScreenMode::graphics;
  const std::u32string line = U"4 - Il DIAMETRO";
  for (std::size_t i = 0; i < line.size(); ++i) put_character(d, 18, 18 + int(i), line[i], 14, 0);
  const std::u32string quit = U"<Q=Quit>";
  for (std::size_t i = 0; i < quit.size(); ++i) put_character(d, 58, 71 + int(i), quit[i], 12, 0);
  return d;
}

TEST_F(SdlMachineTest, CopyTakesTheScreenAsTextAsRuotaScriptPrintsIt) {
  using window_testing::key_down;
  const Display d = menu_cells();
  machine->present(d, std::nullopt);
  SDL_SetClipboardText("");
  push(key_down(SDLK_c, KMOD_LCTRL | KMOD_LSHIFT));
  EXPECT_EQ(take_keys(), std::vector<Key>{}) << "Ctrl+Shift+C is no Ctrl+C for the program";
  std::string expected;
  for (const std::string& row : screen_rows(d)) expected += row + "\n";
  char* copied = SDL_GetClipboardText();
  EXPECT_EQ(std::string(copied), expected);
  SDL_free(copied);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 60);
  EXPECT_STREQ(SDL_GetWindowTitle(window()), "ruota - schermo copiato negli appunti");
}

TEST_F(SdlMachineTest, PasteTypesTheClipboardsFirstLineWhileANumberIsTyped) {
  using window_testing::key_down;
  using window_testing::text;
  SDL_SetClipboardText("qx");
  machine->present(Display{}, std::nullopt);  // a menu: the paste beeps and types nothing
  push(key_down(SDLK_v, KMOD_LCTRL));
  EXPECT_EQ(take_keys(), std::vector<Key>{});
  EXPECT_TRUE(SdlMachineProbe::bell_playing(*machine));
  machine->present(Display{}, CellPosition{10, 5});
  SDL_SetClipboardText("2.5\t\n20\n");
  push(key_down(SDLK_v, KMOD_LCTRL));
  push(text("v"));  // a text event some systems send after the key: no key of its own
  push(key_down(SDLK_INSERT, KMOD_RSHIFT));
  const std::vector<Key> expected = {"2", ".", "5", "2", ".", "5"};
  EXPECT_EQ(take_keys(), expected);
}

bool read_png(const std::filesystem::path& file, RgbImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) return false;
  png.format = PNG_FORMAT_RGB;
  image.width_px = int(png.width);
  image.height_px = int(png.height);
  image.pixels.resize(std::size_t(png.width) * png.height);
  return png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0;
}

TEST_F(SdlMachineTest, SaveOutlineWritesBothFilesBesideThePicturesOrTheTitleSaysWhyNot) {
  using window_testing::key_down;
  const auto folder = std::filesystem::temp_directory_path() /
                      ("ruota-outlines-" + std::to_string(getpid())) / "not yet there";
  ScopedEnv pictures("XDG_PICTURES_DIR", folder.c_str());
  machine->present(graphics_with_text(), std::nullopt);
  machine->set_outline_files([] { return OutlineFiles{{}, {}, "nessuna ruota"}; });
  push(key_down(SDLK_e, KMOD_LCTRL | KMOD_LSHIFT));
  EXPECT_EQ(take_keys(), std::vector<Key>{});
  EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing written without an outline";
  EXPECT_NE(std::string(SDL_GetWindowTitle(window())).find("profilo non salvato: nessuna ruota"),
            std::string::npos);

  machine->set_outline_files([] { return OutlineFiles{"<svg/>\n", "0\nEOF\n", {}}; });
  for (int i = 0; i < 2; ++i) push(key_down(SDLK_e, KMOD_LCTRL | KMOD_LSHIFT));
  EXPECT_EQ(take_keys(), std::vector<Key>{});
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes, entry.path().extension() == ".svg" ? "<svg/>\n" : "0\nEOF\n") << entry;
  }
  ASSERT_EQ(names.size(), 4u) << "an SVG and a DXF each time, even within one second";
  for (const std::string& name : names) EXPECT_TRUE(name.starts_with("ruota-")) << name;
  const std::string title = SDL_GetWindowTitle(window());
  EXPECT_NE(title.find("profilo salvato in " + folder.string()), std::string::npos) << title;
  std::filesystem::remove_all(folder.parent_path());
}

TEST_F(SdlMachineTest, SaveSheetWritesItsPdfBesideThePicturesOrTheTitleSaysWhyNot) {
  using window_testing::key_down;
  const auto folder = std::filesystem::temp_directory_path() /
                      ("ruota-sheets-" + std::to_string(getpid())) / "not yet there";
  ScopedEnv pictures("XDG_PICTURES_DIR", folder.c_str());
  machine->present(graphics_with_text(), std::nullopt);
  machine->set_outline_files([] { return OutlineFiles{"<svg/>\n", "0\nEOF\n", {}}; });
  machine->set_sheet_file([] { return SheetFile{{}, "the drawing would take 40 pages"}; });
  push(key_down(SDLK_p, KMOD_LCTRL | KMOD_LSHIFT));
  EXPECT_EQ(take_keys(), std::vector<Key>{});
  EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing written without a sheet";
  EXPECT_EQ(std::string(SDL_GetWindowTitle(window())),
            "ruota - foglio non salvato: the drawing would take 40 pages");

  constexpr char kBytes[] = "%PDF-1.4\n\0binary\xff\n%%EOF\n";  // a NUL and a byte above 127
  const std::string pdf(kBytes, sizeof kBytes - 1);
  machine->set_sheet_file([&pdf] { return SheetFile{pdf, {}}; });
  for (int i = 0; i < 2; ++i) push(key_down(SDLK_p, KMOD_LCTRL | KMOD_LSHIFT));
  EXPECT_EQ(take_keys(), std::vector<Key>{});
  std::vector<std::filesystem::path> saved;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    saved.push_back(entry.path());
    std::ifstream in(entry.path(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), pdf) << entry;
    EXPECT_EQ(entry.path().extension(), ".pdf") << "the sheet key saves no outline";
  }
  ASSERT_EQ(saved.size(), 2u) << "a PDF each time, even within one second";
  std::sort(saved.begin(), saved.end());
  const std::string title = SDL_GetWindowTitle(window());
  EXPECT_TRUE(title == "ruota - foglio salvato in " + saved[0].string() ||
              title == "ruota - foglio salvato in " + saved[1].string())
      << title;
  std::filesystem::remove_all(folder.parent_path());
}

TEST_F(SdlMachineTest, SaveWritesThePictureIntoThePicturesFolderAndTheTitleSaysWhere) {
  using window_testing::key_down;
  const auto folder = std::filesystem::temp_directory_path() /
                      ("ruota-pictures-" + std::to_string(getpid())) / "not yet there";
  ScopedEnv pictures("XDG_PICTURES_DIR", folder.c_str());
  for (const Display& d : {graphics_with_text(), text_screen_with_text()}) {
    machine->present(d, std::nullopt);
    push(key_down(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT));
    EXPECT_EQ(take_keys(), std::vector<Key>{});
  }
  std::vector<std::filesystem::path> saved;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) saved.push_back(entry);
  // In the order saved: by time, and "-2" after the first of the same second.
  std::sort(saved.begin(), saved.end(), [](const auto& a, const auto& b) {
    const std::string x = a.filename().string(), y = b.filename().string();
    return x.size() != y.size() ? x.size() < y.size() : x < y;
  });
  ASSERT_EQ(saved.size(), 2u) << "two pictures, even within one second";
  for (const auto& file : saved) {
    EXPECT_TRUE(file.filename().string().starts_with("ruota-")) << file;
    EXPECT_EQ(file.extension(), ".png") << file;
  }
  const std::string title = SDL_GetWindowTitle(window());
  EXPECT_TRUE(title.starts_with("ruota")) << title;
  EXPECT_NE(title.find(folder.string()), std::string::npos) << title;
  const auto wake = SdlMachineProbe::wakes_after(*machine);
  ASSERT_TRUE(wake.has_value()) << "the title is put back by itself";
  EXPECT_LE(*wake, 5000ms);
  // Each is the image ruota-script --png writes for its screen.
  RgbImage graphics, text;
  ASSERT_TRUE(read_png(saved[0], graphics));
  ASSERT_TRUE(read_png(saved[1], text));
  const RgbImage graphics_wanted = render_rgb(graphics_with_text());
  const RgbImage text_wanted = render_rgb(text_screen_with_text());
  EXPECT_EQ(graphics.height_px, 480);
  EXPECT_EQ(text.height_px, 400);
  EXPECT_EQ(std::memcmp(graphics.pixels.data(), graphics_wanted.pixels.data(),
                        graphics.pixels.size() * 3),
            0);
  EXPECT_EQ(std::memcmp(text.pixels.data(), text_wanted.pixels.data(), text.pixels.size() * 3), 0);
  std::filesystem::remove_all(folder.parent_path());
}

TEST_F(SdlMachineTest, AClickOnAKeyTheScreenShowsTypesIt) {
  const Display d = menu_cells();
  for (const auto& [w, h] : {std::pair{1000, 500}, std::pair{1366, 768}}) {
    resize(w, h);
    machine->present(d, std::nullopt);
    const PictureFit f = fit(render_rgb(d));
    int window_w = 0, window_h = 0, pixels_w = 0, pixels_h = 0;
    SDL_GetWindowSize(window(), &window_w, &window_h);
    SDL_GetWindowSizeInPixels(window(), &pixels_w, &pixels_h);
    // The window point over the centre of a cell.
    auto click = [&](int row, int column) {
      const int x = f.x_px + ((column - 1) * 8 + 4) * f.width_px / kScreenWidth_px;
      const int y = f.y_px + ((row - 1) * 8 + 4) * f.height_px / kScreenHeight_px;
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.windowID = SDL_GetWindowID(window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = SDL_PRESSED;
      e.button.clicks = 1;
      e.button.x = x * window_w / pixels_w;
      e.button.y = y * window_h / pixels_h;
      push(e);
    };
    click(18, 20);  // on "4 - Il DIAMETRO"
    click(18, 40);  // beyond its end: still the line
    click(19, 20);  // a row under it: the nearest line
    click(58, 73);  // on "<Q=Quit>"
    click(56, 73);  // two rows above it
    click(30, 40);  // nothing near
    const std::vector<Key> expected = {"4", "4", "4", "Q", "Q"};
    EXPECT_EQ(take_keys(), expected) << w << " x " << h;
  }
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
    EXPECT_TRUE(std::string(e.what()).starts_with("DISPLAY is not set (")) << e.what();
  }
  ScopedEnv no_server("DISPLAY", ":97.0");  // no server there
  try {
    SdlMachine::open();
    FAIL() << "a window opened on a display without a server";
  } catch (const DisplayUnavailable& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("no display answers at DISPLAY=:97.0 ("))
        << e.what();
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
