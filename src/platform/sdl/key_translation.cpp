#include "platform/sdl/key_translation.h"

#include <optional>

#include "platform/utf8.h"

namespace ruota {

namespace {

bool is_modifier(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK:
      return true;
    default:
      return false;
  }
}

std::optional<Key> control_character(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return keys::character(keys::kEnter);
    case SDLK_ESCAPE:
      return keys::character(keys::kEscape);
    case SDLK_BACKSPACE:
      return keys::character(keys::kBackspace);
    case SDLK_TAB:
      return keys::character(keys::kTab);
    default:
      return std::nullopt;
  }
}

std::optional<std::uint8_t> extended_scan_code(SDL_Keycode sym, bool num_lock) {
  namespace scan = keys::scan;
  if (sym >= SDLK_F1 && sym <= SDLK_F10)
    return static_cast<std::uint8_t>(scan::kF1 + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_F11:
      return scan::kF11;
    case SDLK_F12:
      return scan::kF12;
    case SDLK_HOME:
      return scan::kHome;
    case SDLK_UP:
      return scan::kUp;
    case SDLK_PAGEUP:
      return scan::kPageUp;
    case SDLK_LEFT:
      return scan::kLeft;
    case SDLK_RIGHT:
      return scan::kRight;
    case SDLK_END:
      return scan::kEnd;
    case SDLK_DOWN:
      return scan::kDown;
    case SDLK_PAGEDOWN:
      return scan::kPageDown;
    case SDLK_INSERT:
      return scan::kInsert;
    case SDLK_DELETE:
      return scan::kDelete;
    default:
      break;
  }
  if (num_lock) return std::nullopt;  // the keypad types digits, as text
  switch (sym) {
    case SDLK_KP_7:
      return scan::kHome;
    case SDLK_KP_8:
      return scan::kUp;
    case SDLK_KP_9:
      return scan::kPageUp;
    case SDLK_KP_4:
      return scan::kLeft;
    case SDLK_KP_6:
      return scan::kRight;
    case SDLK_KP_1:
      return scan::kEnd;
    case SDLK_KP_2:
      return scan::kDown;
    case SDLK_KP_3:
      return scan::kPageDown;
    case SDLK_KP_0:
      return scan::kInsert;
    case SDLK_KP_PERIOD:
      return scan::kDelete;
    default:
      return std::nullopt;
  }
}

// The letter a key types in the current layout; on a layout without Latin letters, the letter
// at the key's place on a US keyboard.
std::optional<char> letter_of(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<char>(key.sym);
  if (key.sym >= 0x80 && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
  return std::nullopt;
}

bool is_pause(const SDL_Keysym& key) {
  return key.sym == SDLK_PAUSE || key.scancode == SDL_SCANCODE_PAUSE;
}

}  // namespace

void KeyTranslator::translate(const SDL_Event& event, std::deque<Key>& out) {
  if (event.type == SDL_KEYDOWN) key_down(event.key.keysym, out);
  if (event.type == SDL_TEXTINPUT) text_input(event.text.text, out);
}

void KeyTranslator::key_down(const SDL_Keysym& key, std::deque<Key>& out) {
  if (is_modifier(key.sym)) return;
  drop_next_text_ = false;
  const bool ctrl = key.mod & KMOD_CTRL;
  const bool alt = key.mod & KMOD_ALT;
  // AltGr: the right Alt key, or Ctrl with Alt as some systems report it. It types text.
  const bool alt_gr = (key.mod & (KMOD_RALT | KMOD_MODE)) || (ctrl && alt);
  const bool left_alt = (key.mod & KMOD_LALT) && !alt_gr;
  const bool ctrl_only = ctrl && !alt_gr;

  if (ctrl_only && is_pause(key)) {
    out.push_back(keys::ctrl_break());
    return;
  }
  if (auto c = control_character(key.sym)) {
    out.push_back(*c);
    return;
  }
  if (auto scan = extended_scan_code(key.sym, key.mod & KMOD_NUM)) {
    out.push_back(keys::extended(*scan));
    return;
  }
  if (!left_alt && !ctrl_only) return;  // a printable key: its text event types it
  drop_next_text_ = true;
  const std::optional<char> letter = letter_of(key);
  if (!letter) return;
  out.push_back(left_alt ? keys::alt(*letter) : keys::ctrl(*letter));
}

void KeyTranslator::text_input(const char* utf8_text, std::deque<Key>& out) {
  if (drop_next_text_) {
    drop_next_text_ = false;
    return;
  }
  for (char32_t ch : utf8::decode(utf8_text)) out.push_back(utf8::encode(ch));
}

}  // namespace ruota
