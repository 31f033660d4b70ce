#pragma once
// SDL keyboard events as the keys LEGGI_TASTO returns. Printable characters come from the text
// events, so the keyboard layout, dead keys and AltGr work as the user expects; everything else
// comes from the key events.
#include <SDL.h>

#include <deque>
#include <optional>

#include "platform/keys.h"

namespace ruota {

// The letter a key types in the current layout; on a layout without Latin letters, the letter
// at the key's place on a US keyboard. None for a key that is not a letter.
std::optional<char> letter_of(const SDL_Keysym& key);

class KeyTranslator {
 public:
  // Appends to `out` the keys that `event` types; other events type none.
  void translate(const SDL_Event& event, std::deque<Key>& out);
  // A key event was taken by someone else: the text event the system may send after it is not
  // a key.
  void drop_next_text() {
    drop_next_text_ = true;
    place_letter_.reset();
  }

 private:
  void key_down(const SDL_Keysym& key, std::deque<Key>& out);
  void text_input(const char* utf8_text, std::deque<Key>& out);

  // An Alt or Ctrl combination has been typed from its key event; the text event the system
  // may send after it is not a key of its own.
  bool drop_next_text_ = false;
  // A key of a layout for another script was pressed: the Latin letter of its place.
  std::optional<char> place_letter_;
};

}  // namespace ruota
