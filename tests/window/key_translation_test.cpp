// SDL key and text events as the keys LEGGI_TASTO returns.
#include "platform/sdl/key_translation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "sdl_events.h"

namespace ruota {
namespace {

using window_testing::key_down;
using window_testing::key_up;
using window_testing::text;

struct Case {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<Key> keys;
};

constexpr SDL_Keycode kSymEGrave = 0xE8;       // è on the Italian layout
constexpr SDL_Keycode kSymOGrave = 0xF2;       // ò, where AltGr gives @
constexpr SDL_Keycode kSymCyrillicEf = 0x444;  // ф, on the key of A

std::string show(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& k : keys) {
    out += "[";
    for (unsigned char c : k) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      out += (c < 0x20 || c == 0x7F) ? std::string(code) : std::string(1, char(c));
    }
    out += "]";
  }
  return out;
}

TEST(SdlKeyTranslation, EventsTypeTheKeysOfLeggiTasto) {
  namespace scan = keys::scan;
  const Case cases[] = {
      {"Enter", {key_down(SDLK_RETURN)}, {"\r"}},
      {"keypad Enter", {key_down(SDLK_KP_ENTER)}, {"\r"}},
      {"Escape, Backspace, Tab",
       {key_down(SDLK_ESCAPE), key_down(SDLK_BACKSPACE), key_down(SDLK_TAB)},
       {"\x1B", "\b", "\t"}},
      {"F1, F10, F11, F12",
       {key_down(SDLK_F1), key_down(SDLK_F10), key_down(SDLK_F11), key_down(SDLK_F12)},
       {keys::function_key(1), keys::function_key(10), keys::function_key(11),
        keys::function_key(12)}},
      {"arrows",
       {key_down(SDLK_UP), key_down(SDLK_DOWN), key_down(SDLK_LEFT), key_down(SDLK_RIGHT)},
       {keys::extended(scan::kUp), keys::extended(scan::kDown), keys::extended(scan::kLeft),
        keys::extended(scan::kRight)}},
      {"editing keys",
       {key_down(SDLK_INSERT), key_down(SDLK_DELETE), key_down(SDLK_HOME), key_down(SDLK_END),
        key_down(SDLK_PAGEUP), key_down(SDLK_PAGEDOWN)},
       {keys::extended(scan::kInsert), keys::extended(scan::kDelete), keys::extended(scan::kHome),
        keys::extended(scan::kEnd), keys::extended(scan::kPageUp),
        keys::extended(scan::kPageDown)}},
      {"keypad without Num Lock",
       {key_down(SDLK_KP_8), key_down(SDLK_KP_PERIOD)},
       {keys::extended(scan::kUp), keys::extended(scan::kDelete)}},
      {"keypad with Num Lock", {key_down(SDLK_KP_8, KMOD_NUM), text("8")}, {"8"}},
      {"a letter", {key_down(SDLK_a), text("a")}, {"a"}},
      {"Shift and a letter", {key_down(SDLK_a, KMOD_LSHIFT), text("A")}, {"A"}},
      {"è is one key", {key_down(kSymEGrave), text("è")}, {"è"}},
      {"a text of two characters at once", {text("ab")}, {"a", "b"}},
      {"Alt+A", {key_down(SDLK_a, KMOD_LALT), text("a")}, {keys::alt('A')}},
      {"Alt+A, then a",
       {key_down(SDLK_a, KMOD_LALT), text("a"), key_down(SDLK_a), text("a")},
       {keys::alt('A'), "a"}},
      {"Alt+letter on a layout without Latin letters",
       {key_down(kSymCyrillicEf, KMOD_LALT, SDL_SCANCODE_A), text("ф")},
       {keys::alt('A')}},
      {"Left Alt+1 types nothing", {key_down(SDLK_1, KMOD_LALT), text("1")}, {}},
      {"Ctrl+C", {key_down(SDLK_c, KMOD_LCTRL)}, {"\x03"}},
      {"Ctrl+C and the text after it", {key_down(SDLK_c, KMOD_RCTRL), text("c")}, {"\x03"}},
      {"Ctrl+C, then x",
       {key_down(SDLK_c, KMOD_LCTRL), key_down(SDLK_x), text("x")},
       {"\x03", "x"}},
      {"Ctrl+Shift+Z", {key_down(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT)}, {"\x1A"}},
      {"AltGr+ò on the Italian layout", {key_down(kSymOGrave, KMOD_RALT), text("@")}, {"@"}},
      {"AltGr+à on the Italian layout", {key_down(0xE0, KMOD_RALT), text("#")}, {"#"}},
      {"AltGr+E reported as Ctrl+Alt",
       {key_down(SDLK_e, KMOD_LCTRL | KMOD_RALT), text("€")},
       {"€"}},
      {"AltGr+E reported as Mode", {key_down(SDLK_e, KMOD_MODE), text("€")}, {"€"}},
      {"Ctrl+Break", {key_down(SDLK_PAUSE, KMOD_LCTRL, SDL_SCANCODE_PAUSE)}, {keys::ctrl_break()}},
      {"Pause alone", {key_down(SDLK_PAUSE)}, {}},
      {"modifier keys alone",
       {key_down(SDLK_LSHIFT), key_down(SDLK_LCTRL, KMOD_LCTRL), key_down(SDLK_RALT, KMOD_RALT)},
       {}},
      {"a modifier pressed between Alt+A and its text",
       {key_down(SDLK_a, KMOD_LALT), key_down(SDLK_LSHIFT, KMOD_LALT | KMOD_LSHIFT), text("a")},
       {keys::alt('A')}},
      {"key releases", {key_up(SDLK_RETURN), key_up(SDLK_F1)}, {}},
  };
  for (const Case& c : cases) {
    KeyTranslator translator;
    std::deque<Key> out;
    for (const SDL_Event& e : c.events) translator.translate(e, out);
    const std::vector<Key> got(out.begin(), out.end());
    EXPECT_EQ(show(got), show(c.keys)) << c.name;
  }
}

}  // namespace
}  // namespace ruota
