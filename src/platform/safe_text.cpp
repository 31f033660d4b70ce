#include "platform/safe_text.h"

#include "platform/utf8.h"

namespace ruota {

namespace {

// A well-formed sequence that is not a C1 control (U+0080 to U+009F, C2 80 to C2 9F): its
// length, else 0.
std::size_t printable_sequence_length(std::string_view text) {
  const std::size_t n = utf8::well_formed_length(text);
  if (n == 2 && static_cast<unsigned char>(text[0]) == 0xC2 &&
      static_cast<unsigned char>(text[1]) < 0xA0)
    return 0;
  return n;
}

void append_escape(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string safe_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const std::size_t n = c < 0x80 ? 0 : printable_sequence_length(text.substr(i));
    if (n == 0) {  // a control character, a C1 control's bytes or a stray byte
      append_escape(out, c);
      ++i;
      continue;
    }
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace ruota
