#pragma once
// The paste rule of the window and the page, in one place: a paste types text only where a
// number is being typed, and then its first line's printable characters, no more than a typed
// line can hold; anywhere else, or when that leaves nothing to type, it beeps once. A clipboard
// of any size is read only as far as those keys need.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace ruota {

constexpr std::size_t kMaxPastedKeys = 255;

// The keys of a text handed over in pieces, in order, each of whole characters.
class PastedKeys {
 public:
  // Takes the next piece; false once nothing further can change the keys (the first line has
  // ended, or the keys are full).
  bool take(std::string_view utf8_piece);
  std::vector<Key>& keys() { return keys_; }

 private:
  std::vector<Key> keys_;
  bool done_ = false;
};

// The keys of `utf8_text`'s first line (up to its first line end), leaving out control
// characters, and at most kMaxPastedKeys of them.
std::vector<Key> pasted_keys(std::string_view utf8_text);

// What a paste does: the keys to type, or nothing and one beep. `read_text` hands the
// clipboard to the PastedKeys in pieces until it says no more; it is not called unless a number
// is being typed.
std::optional<std::vector<Key>> paste(bool typing_number,
                                      const std::function<void(PastedKeys&)>& read_text);

}  // namespace ruota
