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

// The letter of a key's place on a US keyboard.
std::optional<char> letter_at(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<char>('a' + (scancode - SDL_SCANCODE_A));
  return std::nullopt;
}

// The digit, punctuation mark or blank of a key's place on a US keyboard: Alt and Ctrl
// combinations with these keys are told by the key, whatever the layout has on it.
std::optional<char> symbol_at(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<char>('1' + (scancode - SDL_SCANCODE_1));
  switch (scancode) {
    case SDL_SCANCODE_0:
      return '0';
    case SDL_SCANCODE_MINUS:
      return '-';
    case SDL_SCANCODE_EQUALS:
      return '=';
    case SDL_SCANCODE_LEFTBRACKET:
      return '[';
    case SDL_SCANCODE_RIGHTBRACKET:
      return ']';
    case SDL_SCANCODE_BACKSLASH:
      return '\\';
    case SDL_SCANCODE_SEMICOLON:
      return ';';
    case SDL_SCANCODE_APOSTROPHE:
      return '\'';
    case SDL_SCANCODE_GRAVE:
      return '`';
    case SDL_SCANCODE_COMMA:
      return ',';
    case SDL_SCANCODE_PERIOD:
      return '.';
    case SDL_SCANCODE_SLASH:
      return '/';
    case SDL_SCANCODE_SPACE:
      return ' ';
    default:
      return std::nullopt;
  }
}

// An Alt or Ctrl combination with a key that is not a letter, as the extended key it is.
std::optional<Key> combination_with_symbol(char symbol, bool alt) {
  if (alt) {
    const std::uint8_t code = keys::alt_scan_code(symbol);
    if (code != 0) return keys::extended(code);
    return std::nullopt;
  }
  if (symbol == ' ') return keys::ctrl_space();
  if (keys::digit_scan_code(symbol) != 0) return keys::ctrl_digit(symbol);
  return std::nullopt;
}

// Latin letters of every language; a layout for another script gives none.
bool is_latin(char32_t ch) {
  return ch < 0x0250 || (ch >= 0x1E00 && ch < 0x1F00);
}

bool is_keypad_decimal(const SDL_Keysym& key) {
  return key.scancode == SDL_SCANCODE_KP_PERIOD || key.sym == SDLK_KP_PERIOD ||
         key.sym == SDLK_KP_COMMA || key.sym == SDLK_KP_DECIMAL;
}

}  // namespace

std::optional<char> letter_of(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<char>(key.sym);
  if (key.sym >= 0x80) return letter_at(key.scancode);
  return std::nullopt;
}

namespace {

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
  place_letter_.reset();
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
  const bool num_lock = key.mod & KMOD_NUM;
  if (num_lock && is_keypad_decimal(key) && !left_alt && !ctrl_only) {
    // The program's decimal point, whatever the layout puts on the key (a comma, in German).
    out.push_back(".");
    drop_next_text_ = true;
    return;
  }
  if (auto scan = extended_scan_code(is_keypad_decimal(key) ? SDLK_KP_PERIOD : key.sym, num_lock)) {
    out.push_back(keys::extended(*scan));
    return;
  }
  if (!left_alt && !ctrl_only) {  // a printable key: its text event types it
    if (key.sym >= 0x80) {
      place_letter_ = letter_at(key.scancode);
      const bool shifted = (key.mod & KMOD_SHIFT) != 0;
      const bool caps = (key.mod & KMOD_CAPS) != 0;
      if (place_letter_ && shifted != caps)
        place_letter_ = static_cast<char>(*place_letter_ - 'a' + 'A');
    }
    return;
  }
  drop_next_text_ = true;
  if (const std::optional<char> letter = letter_of(key)) {
    out.push_back(left_alt ? keys::alt(*letter) : keys::ctrl(*letter));
    return;
  }
  if (const std::optional<char> symbol = symbol_at(key.scancode))
    if (auto combination = combination_with_symbol(*symbol, left_alt)) out.push_back(*combination);
}

void KeyTranslator::text_input(const char* utf8_text, std::deque<Key>& out) {
  if (drop_next_text_) {
    drop_next_text_ = false;
    return;
  }
  const std::u32string text = utf8::decode(utf8_text);
  // A layout for another script: a letter key types the Latin letter of its place, so that the
  // command letters work.
  if (place_letter_ && text.size() == 1 && !is_latin(text[0])) {
    out.push_back(std::string(1, *place_letter_));
    place_letter_.reset();
    return;
  }
  place_letter_.reset();
  for (char32_t ch : text) out.push_back(utf8::encode(ch));
}

}  // namespace ruota
