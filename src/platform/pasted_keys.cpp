#include "platform/pasted_keys.h"

#include "platform/utf8.h"

namespace ruota {

namespace {

bool is_line_end(char32_t ch) {
  return ch == U'\n' || ch == U'\r' || ch == U'\u2028' || ch == U'\u2029';
}

// C0 and C1 controls and DEL type nothing printable; a malformed byte neither.
bool is_printable(char32_t ch) {
  return ch >= 0x20 && !(ch >= 0x7F && ch < 0xA0) && ch != utf8::kReplacement;
}

}  // namespace

bool PastedKeys::take(std::string_view utf8_piece) {
  utf8::for_each_character(utf8_piece, [&](char32_t ch) {
    if (done_) return;
    if (is_line_end(ch)) {
      done_ = true;
      return;
    }
    if (is_printable(ch)) keys_.push_back(utf8::encode(ch));
    if (keys_.size() == kMaxPastedKeys) done_ = true;
  });
  return !done_;
}

std::vector<Key> pasted_keys(std::string_view utf8_text) {
  PastedKeys keys;
  keys.take(utf8_text);
  return std::move(keys.keys());
}

std::optional<std::vector<Key>> paste(bool typing_number,
                                      const std::function<void(PastedKeys&)>& read_text) {
  if (!typing_number) return std::nullopt;  // the menus would take text as a row of commands
  PastedKeys keys;
  read_text(keys);
  if (keys.keys().empty()) return std::nullopt;
  return std::move(keys.keys());
}

}  // namespace ruota
