#include "platform/sdl/sdl_machine.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <string>
#include <system_error>
#include <vector>

#include "platform/blink.h"
#include "platform/cell_key.h"
#include "platform/file/whole_file.h"
#include "platform/pasted_keys.h"
#include "platform/png/png_writer.h"
#include "platform/render.h"
#include "platform/screen_text.h"
#include "platform/sdl/bell.h"
#include "platform/sdl/key_translation.h"
#include "platform/sdl/pictures_folder.h"
#include "platform/sdl/quiet_libraries.h"
#include "platform/sdl/screen_window.h"
#include "platform/sdl/sdl_machine_probe.h"
#include "platform/sdl/window_keys.h"
#include "platform/sdl/x11_errors.h"
#include "platform/typing_cursor.h"

namespace ruota {

namespace {

using Clock = std::chrono::steady_clock;

// How long the window's title tells where a picture was saved.
constexpr auto kTitleNoteTime = std::chrono::seconds(5);

bool shows_nothing(const std::string& video_driver) {
  return video_driver == "offscreen" || video_driver == "dummy" || video_driver == "evdev";
}

// SDL itself, from before the window is made until after everything SDL made is gone.
struct SdlLibrary {
  SdlLibrary() {
    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_APP_NAME, "ruota");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // a calculator keeps no one awake
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The picture is scaled by SDL's software renderer onto the window's own surface: no OpenGL
    // to load (on a machine without a GPU, Mesa's software rasteriser: ~90 MiB, ~70 ms).
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    tolerate_messages_to_closed_windows();
    silence_wayland_messages();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
      throw DisplayUnavailable(display_tried() + " (" + SDL_GetError() + ")");
    // Without a display SDL falls back on drivers that show nothing; those only when named.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (shows_nothing(driver) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      SDL_Quit();
      throw DisplayUnavailable(display_tried() + " (SDL found only its " + driver +
                               " video driver)");
    }
  }
  // Which display was tried, for the one line that says none could be opened.
  static std::string display_tried() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string tried = x11 && *x11 ? std::string("no display answers at DISPLAY=") + x11
                                    : std::string("DISPLAY is not set");
    if (wayland && *wayland) tried += std::string(" nor at WAYLAND_DISPLAY=") + wayland;
    return tried;
  }
  ~SdlLibrary() { SDL_Quit(); }
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;
};

void take_earliest(std::optional<Clock::time_point>& wake, std::optional<Clock::time_point> t) {
  if (t && (!wake || *t < *wake)) wake = t;
}

// Where new files of now go: the pictures folder (made if missing), under the name a picture of
// now would have, without its extension and taken by none of `extensions` yet; nothing without
// a pictures folder.
std::optional<std::filesystem::path> new_file_stem(const std::vector<const char*>& extensions) {
  const std::optional<std::filesystem::path> folder = pictures_folder();
  if (!folder) return std::nullopt;
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  for (int repeat = 1;; ++repeat) {
    std::filesystem::path stem = *folder / picture_file_name(local, repeat);
    stem.replace_extension();
    bool taken = false;
    for (const char* extension : extensions)
      taken = taken || std::filesystem::exists(stem.string() + extension, error);
    if (!taken) return stem;
  }
}

// One file of a save beside the pictures.
struct FileToSave {
  const char* extension;  // ".svg"
  const std::string* bytes;
};

}  // namespace

struct SdlMachine::State {
  SdlLibrary sdl;
  ScreenWindow window;
  Bell bell;
  KeyTranslator translator;
  std::deque<Key> keys;
  bool closed = false;

  Display shown;  // the display last presented, kept to redraw it
  bool shown_blinks = false;
  std::optional<CellPosition> cursor;
  Clock::time_point cursor_since;
  const Clock::time_point blink_since = Clock::now();

  RgbImage picture;
  bool picture_blink_visible = true;
  bool drawn_cursor_visible = false;
  bool redraw_needed = false;
  std::optional<Clock::time_point> title_note_until;
  std::function<OutlineFiles()> outline_files;
  std::function<SheetFile()> sheet_file;

  void render_picture(Clock::time_point now);
  void draw(Clock::time_point now);
  void handle(const SDL_Event& event);
  bool take_window_key(const SDL_Event& event);
  void copy_screen();
  void save_picture();
  void save_outline();
  void save_sheet();
  void save_beside_pictures(const std::string& what, const std::string& why_not,
                            const std::vector<FileToSave>& files, const std::string& tooth);
  void paste();
  void click(const SDL_MouseButtonEvent& button);
  void note_in_title(const std::string& note);
  void drain_events();
  void follow_blinking(Clock::time_point now);
  std::optional<Clock::time_point> next_wake(Clock::time_point now,
                                             std::optional<Clock::time_point> deadline);
  void wait_until(std::optional<Clock::time_point> wake, Clock::time_point now);
  void stop_if_closed() const {
    if (closed) throw MachineStopped{MachineStopped::Why::window_closed};
  }
};

void SdlMachine::State::render_picture(Clock::time_point now) {
  picture_blink_visible = !shown_blinks || blink::visible(blink_since, now);
  render_rgb_into(shown, picture_blink_visible, picture);
}

// The cursor is an underline in its cell, drawn over the picture.
void SdlMachine::State::draw(Clock::time_point now) {
  drawn_cursor_visible = cursor && blink::visible(cursor_since, now);
  std::optional<Overlay> overlay;
  if (drawn_cursor_visible) {
    const CursorLine line = typing_cursor_line(shown.mode, *cursor);
    overlay = Overlay{line.x_px, line.y_px, line.width_px, line.height_px, kTypingCursorColour};
  }
  window.show(picture, overlay);
  redraw_needed = false;
}

void SdlMachine::State::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed = true;
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED)
        redraw_needed = true;
      return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      window.forget_texture();
      redraw_needed = true;
      return;
    case SDL_MOUSEBUTTONDOWN:
      click(event.button);
      return;
    default:
      if (take_window_key(event)) return;
      translator.translate(event, keys);
  }
}

// The keys the window keeps; the text event that may follow one is not a key either.
bool SdlMachine::State::take_window_key(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return false;
  const std::optional<WindowKey> key = window_key(event.key.keysym);
  if (!key) return false;
  translator.drop_next_text();
  switch (*key) {
    case WindowKey::toggle_fullscreen:
      window.toggle_fullscreen();
      break;
    case WindowKey::copy_screen:
      copy_screen();
      break;
    case WindowKey::save_picture:
      save_picture();
      break;
    case WindowKey::save_outline:
      save_outline();
      break;
    case WindowKey::save_sheet:
      save_sheet();
      break;
    case WindowKey::paste:
      paste();
      break;
  }
  return true;
}

// The screen as ruota-script prints it: one line per row; the title says it is copied, or why
// not.
void SdlMachine::State::copy_screen() {
  if (SDL_SetClipboardText(screen_text(shown).c_str()) != 0)
    note_in_title(std::string("schermo non copiato: ") + SDL_GetError());
  else
    note_in_title("schermo copiato negli appunti");
}

// The picture as ruota-script --png writes it, in the pictures folder under a name that tells
// when; the title says where, or why not.
void SdlMachine::State::save_picture() {
  const std::optional<std::filesystem::path> stem = new_file_stem({".png"});
  if (!stem) {
    note_in_title("immagine non salvata: nessuna cartella delle immagini");
    return;
  }
  const std::string file = stem->string() + ".png";
  try {
    write_png(render_rgb(shown), file);
    note_in_title("immagine salvata in " + file);
  } catch (const PngWriteError& e) {
    note_in_title(std::string("immagine non salvata: ") + e.what());
  }
}

// The outline's SVG and DXF beside the pictures, named as a picture of now would be (with .svg
// and .dxf); the title says where and of which tooth, or why not.
void SdlMachine::State::save_outline() {
  const OutlineFiles files =
      outline_files ? outline_files() : OutlineFiles{{}, {}, "nessuna ruota"};
  save_beside_pictures("profilo", files.why_not, {{".svg", &files.svg}, {".dxf", &files.dxf}},
                       files.what);
}

// The sheet's PDF beside the pictures.
void SdlMachine::State::save_sheet() {
  const SheetFile file = sheet_file ? sheet_file() : SheetFile{{}, "nessuna ruota"};
  save_beside_pictures("foglio", file.why_not, {{".pdf", &file.pdf}}, file.what);
}

// Files named as a picture of now would be, with their own extensions, beside the pictures; the
// title says where and of which tooth ("profilo salvato in .../ruota-....svg e .dxf (ISO 53 A,
// 20°)"), or why not.
void SdlMachine::State::save_beside_pictures(const std::string& what, const std::string& why_not,
                                             const std::vector<FileToSave>& files,
                                             const std::string& tooth) {
  if (!why_not.empty()) {
    note_in_title(what + " non salvato: " + why_not);
    return;
  }
  std::vector<const char*> extensions;
  for (const FileToSave& file : files) extensions.push_back(file.extension);
  const std::optional<std::filesystem::path> stem = new_file_stem(extensions);
  if (!stem) {
    note_in_title(what + " non salvato: nessuna cartella delle immagini");
    return;
  }
  try {
    for (const FileToSave& file : files)
      write_whole_file(stem->string() + file.extension, *file.bytes);
  } catch (const FileWriteError& e) {
    note_in_title(what + " non salvato: " + e.what());
    return;
  }
  std::string where = stem->string() + extensions.front();
  for (std::size_t i = 1; i < extensions.size(); ++i) where += std::string(" e ") + extensions[i];
  note_in_title(what + " salvato in " + where + (tooth.empty() ? "" : " (" + tooth + ")"));
}

void SdlMachine::State::paste() {
  const auto pasted = ruota::paste(cursor.has_value(), [](PastedKeys& pasted_text) {
    char* text = SDL_GetClipboardText();  // "" for a clipboard too big for SDL to fetch
    if (text) pasted_text.take(text);
    SDL_free(text);
  });
  if (!pasted) {
    bell.ring();
    return;
  }
  for (const Key& key : *pasted) keys.push_back(key);
}

// A click on or near a key the screen shows types it.
void SdlMachine::State::click(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return;  // a tap on a touch screen comes as the left button
  const std::optional<PicturePoint> point = window.picture_point_at(button.x, button.y);
  if (!point) return;
  if (std::optional<Key> key = key_for_point(shown, point->x_px, point->y_px))
    keys.push_back(std::move(*key));
}

void SdlMachine::State::note_in_title(const std::string& note) {
  window.set_title_note(note);
  title_note_until = Clock::now() + kTitleNoteTime;
}

void SdlMachine::State::drain_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  if (redraw_needed) draw(Clock::now());
  bell.settle(Clock::now());
  if (title_note_until && Clock::now() >= *title_note_until) {
    window.set_title_note("");
    title_note_until.reset();
  }
}

void SdlMachine::State::follow_blinking(Clock::time_point now) {
  const bool text_changed =
      shown_blinks && blink::visible(blink_since, now) != picture_blink_visible;
  const bool cursor_changed = cursor && blink::visible(cursor_since, now) != drawn_cursor_visible;
  if (text_changed) render_picture(now);
  if (text_changed || cursor_changed) draw(now);
}

// The wait wakes for the deadline, for the next blink if anything blinks, and for the bell to
// fall silent; otherwise only for an event.
std::optional<Clock::time_point> SdlMachine::State::next_wake(
    Clock::time_point now, std::optional<Clock::time_point> deadline) {
  std::optional<Clock::time_point> wake = deadline;
  if (shown_blinks) take_earliest(wake, blink::next_edge(blink_since, now));
  if (cursor) take_earliest(wake, blink::next_edge(cursor_since, now));
  take_earliest(wake, bell.settle(now));
  take_earliest(wake, title_note_until);
  return wake;
}

void SdlMachine::State::wait_until(std::optional<Clock::time_point> wake, Clock::time_point now) {
  int timeout_ms = -1;  // no limit
  if (wake) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wake - now).count();
    timeout_ms = static_cast<int>(std::clamp<decltype(left)>(left, 1, INT_MAX));
  }
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout_ms)) handle(event);
}

std::unique_ptr<SdlMachine> SdlMachine::open() {
  return std::unique_ptr<SdlMachine>(new SdlMachine(std::make_unique<State>()));
}

SdlMachine::SdlMachine(std::unique_ptr<State> state) : state_(std::move(state)) {
  SDL_StartTextInput();
}

SdlMachine::~SdlMachine() = default;

void SdlMachine::present(const Display& display, std::optional<CellPosition> typing_cursor) {
  State& s = *state_;
  const Clock::time_point now = Clock::now();
  s.shown = display;
  s.shown_blinks = blink::has_blinking_text(display);
  s.cursor = typing_cursor;
  s.cursor_since = now;  // the cursor shows at once where it has moved
  s.render_picture(now);
  s.draw(now);
}

Key SdlMachine::poll_key() {
  State& s = *state_;
  s.drain_events();
  s.stop_if_closed();
  if (s.keys.empty()) return {};
  Key key = std::move(s.keys.front());
  s.keys.pop_front();
  return key;
}

void SdlMachine::wait_for_key(std::optional<std::chrono::milliseconds> timeout) {
  State& s = *state_;
  std::optional<Clock::time_point> deadline;
  if (timeout) deadline = Clock::now() + *timeout;
  for (;;) {
    s.drain_events();
    s.stop_if_closed();
    if (!s.keys.empty()) return;
    const Clock::time_point now = Clock::now();
    if (deadline && now >= *deadline) return;
    s.follow_blinking(now);
    s.wait_until(s.next_wake(now, deadline), now);
  }
}

void SdlMachine::set_outline_files(std::function<OutlineFiles()> make) {
  state_->outline_files = std::move(make);
}

void SdlMachine::set_sheet_file(std::function<SheetFile()> make) {
  state_->sheet_file = std::move(make);
}

void SdlMachine::beep() {
  state_->bell.ring();
}

SDL_Window* SdlMachineProbe::window(const SdlMachine& machine) {
  return machine.state_->window.sdl_window();
}

bool SdlMachineProbe::bell_playing(const SdlMachine& machine) {
  return machine.state_->bell.playing();
}

bool SdlMachineProbe::bell_device_open(const SdlMachine& machine) {
  return machine.state_->bell.device_open();
}

double SdlMachineProbe::bell_backlog_s(const SdlMachine& machine) {
  return machine.state_->bell.backlog_s();
}

std::optional<std::chrono::milliseconds> SdlMachineProbe::wakes_after(SdlMachine& machine) {
  const Clock::time_point now = Clock::now();
  const auto wake = machine.state_->next_wake(now, std::nullopt);
  if (!wake) return std::nullopt;
  return std::chrono::ceil<std::chrono::milliseconds>(*wake - now);
}

}  // namespace ruota
