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
  for (std::size_t i = 0; i < text.size();
       i += sequence_length(static_cast<unsigned char>(text[i])))
    ++n;
  return n;
}

// Calls f(ch) for each character of a text, in order, without allocating; a malformed
// sequence gives one kReplacement per stray byte.
template <class F>
constexpr void for_each_character(std::string_view text, F&& f) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = sequence_length(lead);
    if (n == 1) {
      f(lead < 0x80 ? char32_t{lead} : kReplacement);
      ++i;
      continue;
    }
    char32_t ch = lead & (0x7F >> n);
    bool ok = i + n <= text.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      ok = (b & 0xC0) == 0x80;
      ch = (ch << 6) | (b & 0x3F);
    }
    f(ok ? ch : kReplacement);
    i += ok ? n : 1;
  }
}

// The characters of a text; a malformed sequence gives one kReplacement.
std::u32string decode(std::string_view text);
std::string encode(char32_t ch);
std::string encode(std::u32string_view text);

}  // namespace ruota::utf8
