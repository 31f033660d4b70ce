// SDL key and text events as the keys LEGGI_TASTO returns.
#include "platform/sdl/key_translation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/sdl/window_keys.h"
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
      {"Alt+1 and Alt+0",
       {key_down(SDLK_1, KMOD_LALT, SDL_SCANCODE_1), text("1"),
        key_down(SDLK_0, KMOD_LALT, SDL_SCANCODE_0)},
       {keys::extended(0x78), keys::extended(0x81)}},
      {"Alt+1 on the French layout: the key, not what it types",
       {key_down(SDLK_AMPERSAND, KMOD_LALT, SDL_SCANCODE_1), text("&")},
       {keys::extended(0x78)}},
      {"Alt with punctuation",
       {key_down(SDLK_MINUS, KMOD_LALT, SDL_SCANCODE_MINUS),
        key_down(SDLK_PERIOD, KMOD_LALT, SDL_SCANCODE_PERIOD),
        key_down(SDLK_SLASH, KMOD_LALT, SDL_SCANCODE_SLASH),
        key_down(SDLK_LEFTBRACKET, KMOD_LALT, SDL_SCANCODE_LEFTBRACKET)},
       {keys::extended(0x82), keys::extended(0x34), keys::extended(0x35), keys::extended(0x1A)}},
      {"Ctrl+1, Ctrl+2, Ctrl+0",
       {key_down(SDLK_1, KMOD_LCTRL, SDL_SCANCODE_1), key_down(SDLK_2, KMOD_LCTRL, SDL_SCANCODE_2),
        key_down(SDLK_0, KMOD_RCTRL, SDL_SCANCODE_0), text("0")},
       {keys::extended(0x02), keys::extended(0x03), keys::extended(0x0B)}},
      {"Ctrl+Space",
       {key_down(SDLK_SPACE, KMOD_LCTRL, SDL_SCANCODE_SPACE), text(" ")},
       {keys::ctrl_space()}},
      {"keypad decimal with Num Lock, US layout",
       {key_down(SDLK_KP_PERIOD, KMOD_NUM, SDL_SCANCODE_KP_PERIOD), text(".")},
       {"."}},
      {"keypad decimal with Num Lock, German layout: still the point",
       {key_down(SDLK_KP_COMMA, KMOD_NUM, SDL_SCANCODE_KP_PERIOD), text(",")},
       {"."}},
      {"keypad decimal without Num Lock, German layout: Delete",
       {key_down(SDLK_KP_COMMA, KMOD_NONE, SDL_SCANCODE_KP_PERIOD)},
       {keys::extended(scan::kDelete)}},
      {"Russian layout: a letter key types the letter of its place",
       {key_down(0x439, KMOD_NONE, SDL_SCANCODE_Q), text("й"),
        key_down(0x440, KMOD_LSHIFT, SDL_SCANCODE_H), text("Р")},
       {"q", "H"}},
      {"Russian layout: Caps Lock and Shift",
       {key_down(0x442, KMOD_CAPS, SDL_SCANCODE_N), text("Т"),
        key_down(0x442, KMOD_CAPS | KMOD_LSHIFT, SDL_SCANCODE_N), text("т")},
       {"N", "n"}},
      {"Russian layout: digits and the point stay as typed",
       {key_down(SDLK_2, KMOD_NONE, SDL_SCANCODE_2), text("2"),
        key_down(SDLK_PERIOD, KMOD_NONE, SDL_SCANCODE_SLASH), text(".")},
       {"2", "."}},
      {"a Latin letter of another language is typed as it is",
       {key_down(0xE8, KMOD_NONE, SDL_SCANCODE_LEFTBRACKET), text("è"),
        key_down(0x15F, KMOD_NONE, SDL_SCANCODE_SEMICOLON), text("ş")},
       {"è", "ş"}},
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

TEST(SdlWindowKeys, TheWindowKeepsOnlyTheKeysItNames) {
  using window_testing::key_down;
  struct KeyCase {
    const char* name;
    SDL_Event event;
    std::optional<WindowKey> key;
  };
  const KeyCase cases[] = {
      {"F11", key_down(SDLK_F11), WindowKey::toggle_fullscreen},
      {"Alt+Enter", key_down(SDLK_RETURN, KMOD_LALT), WindowKey::toggle_fullscreen},
      {"Alt+keypad Enter", key_down(SDLK_KP_ENTER, KMOD_RALT), WindowKey::toggle_fullscreen},
      {"Ctrl+Shift+C", key_down(SDLK_c, KMOD_LCTRL | KMOD_LSHIFT), WindowKey::copy_screen},
      {"Ctrl+Shift+C on the Russian layout",
       key_down(0x441, KMOD_LCTRL | KMOD_RSHIFT, SDL_SCANCODE_C), WindowKey::copy_screen},
      {"Ctrl+Shift+S", key_down(SDLK_s, KMOD_RCTRL | KMOD_LSHIFT), WindowKey::save_picture},
      {"Ctrl+Shift+E", key_down(SDLK_e, KMOD_LCTRL | KMOD_RSHIFT), WindowKey::save_outline},
      {"Ctrl+E", key_down(SDLK_e, KMOD_LCTRL), std::nullopt},
      {"Ctrl+Shift+P", key_down(SDLK_p, KMOD_RCTRL | KMOD_RSHIFT), WindowKey::save_sheet},
      {"Ctrl+Shift+P on the Russian layout",
       key_down(0x437, KMOD_LCTRL | KMOD_LSHIFT, SDL_SCANCODE_P), WindowKey::save_sheet},
      {"Ctrl+P", key_down(SDLK_p, KMOD_LCTRL), std::nullopt},
      {"Alt+Shift+P", key_down(SDLK_p, KMOD_LALT | KMOD_LSHIFT), std::nullopt},
      {"Ctrl+V", key_down(SDLK_v, KMOD_LCTRL), WindowKey::paste},
      {"Shift+Insert", key_down(SDLK_INSERT, KMOD_LSHIFT), WindowKey::paste},
      {"Enter", key_down(SDLK_RETURN), std::nullopt},
      {"Ctrl+Enter", key_down(SDLK_RETURN, KMOD_LCTRL), std::nullopt},
      {"Ctrl+C stops a number input", key_down(SDLK_c, KMOD_LCTRL), std::nullopt},
      {"Ctrl+S", key_down(SDLK_s, KMOD_LCTRL), std::nullopt},
      {"Ctrl+Shift+V", key_down(SDLK_v, KMOD_LCTRL | KMOD_LSHIFT), std::nullopt},
      {"AltGr+C", key_down(SDLK_c, KMOD_LCTRL | KMOD_LSHIFT | KMOD_RALT), std::nullopt},
      {"Insert", key_down(SDLK_INSERT), std::nullopt},
      {"F10", key_down(SDLK_F10), std::nullopt},
      {"c", key_down(SDLK_c), std::nullopt},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(window_key(c.event.key.keysym), c.key) << c.name;
}

}  // namespace
}  // namespace ruota
