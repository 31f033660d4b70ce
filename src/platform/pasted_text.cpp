/*
 * Turns pasted text into keys, one per printable character, up to the first line end or the cap;
 * the callback cannot stop the walk, so later characters are visited and ignored.
 */
#include "platform/pasted_text.h"

#include "platform/utf8.h"

namespace ruota {

namespace {

bool is_printable(char32_t ch) {
  return ch >= 0x20 && !(ch >= 0x7F && ch < 0xA0) && ch != utf8::kReplacement;
}

}  // namespace

std::vector<Key> keys_for_paste(std::string_view utf8_text) {
  std::vector<Key> keys;
  bool line_ended = false;
  utf8::for_each_character(utf8_text, [&](char32_t ch) {
    if (ch == U'\n' || ch == U'\r') line_ended = true;
    if (line_ended || keys.size() == kPastedCharactersMax || !is_printable(ch)) return;
    keys.push_back(utf8::encode(ch));
  });
  return keys;
}

}  // namespace ruota
