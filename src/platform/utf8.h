#pragma once
// Texts are UTF-8 in the source; on screen a column is one character, not one byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace ruota::utf8 {

constexpr char32_t kReplacement = U'\uFFFD';

// Length in bytes of the sequence that starts with `lead` (1 for a stray byte).
constexpr std::size_t sequence_length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 1;
}

// Number of characters (columns) in a text.
constexpr std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); i += sequence_length(static_cast<unsigned char>(text[i])))
    ++n;
  return n;
}

// The characters of a text; a malformed sequence gives one kReplacement.
std::u32string decode(std::string_view text);
std::string encode(char32_t ch);
std::string encode(std::u32string_view text);

}  // namespace ruota::utf8
