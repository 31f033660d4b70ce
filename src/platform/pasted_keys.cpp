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

std::vector<Key> pasted_keys(std::string_view utf8_text) {
  std::vector<Key> keys;
  bool line_ended = false;
  utf8::for_each_character(utf8_text, [&](char32_t ch) {
    if (line_ended || is_line_end(ch)) {
      line_ended = true;
      return;
    }
    if (is_printable(ch) && keys.size() < kMaxPastedKeys) keys.push_back(utf8::encode(ch));
  });
  return keys;
}

}  // namespace ruota
