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

// Where the character that starts at byte `at` ends: after its last byte when the sequence is
// whole and well formed, otherwise after its first byte (a stray byte is a character of its own).
constexpr std::size_t character_end(std::string_view text, std::size_t at) {
  const std::size_t n = sequence_length(static_cast<unsigned char>(text[at]));
  if (at + n > text.size()) return at + 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return at + 1;
  return at + n;
}

// The first sequence of a text that is not empty, read strictly: `length` bytes, which are a
// well-formed sequence when `well_formed` (no overlong forms, no surrogates, nothing beyond
// U+10FFFF); otherwise they are its maximal subpart, the longest start of a well-formed sequence
// there (one byte at least), which stands for one U+FFFD as Unicode advises and as node and the
// browsers decode. `cut` when the text ends inside that start, so more bytes may yet make it whole.
struct Sequence {
  std::size_t length = 0;
  bool well_formed = false;
  bool cut = false;
};

constexpr Sequence first_sequence(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, true, false};
  std::size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false, false};
  }
  for (std::size_t i = 1; i < n; ++i) {
    if (i == text.size()) return {i, false, true};
    const bool fits = i == 1 ? byte(i) >= low && byte(i) <= high : (byte(i) & 0xC0) == 0x80;
    if (!fits) return {i, false, false};
  }
  return {n, true, false};
}

// Length of the well-formed UTF-8 sequence of two bytes or more at the start of `text`, 0 if
// there is none.
constexpr std::size_t well_formed_length(std::string_view text) {
  if (text.empty()) return 0;
  const Sequence first = first_sequence(text);
  return first.well_formed && first.length >= 2 ? first.length : 0;
}

// Number of characters (columns) in a text, as the screen counts them.
constexpr std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); i = character_end(text, i)) ++n;
  return n;
}

// Calls f(ch) for each character of a text, in order, without allocating; a malformed
// sequence gives one kReplacement per stray byte.
template <class F>
constexpr void for_each_character(std::string_view text, F&& f) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {  // most of every text
      f(char32_t{lead});
      ++i;
      continue;
    }
    const std::size_t end = character_end(text, i);
    if (end - i == 1) {
      f(kReplacement);
    } else {
      char32_t ch = lead & (0x7F >> (end - i));
      for (std::size_t k = i + 1; k < end; ++k)
        ch = (ch << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
      f(ch);
    }
    i = end;
  }
}

// The characters of a text; a malformed sequence gives one kReplacement.
std::u32string decode(std::string_view text);
std::string encode(char32_t ch);
std::string encode(std::u32string_view text);

// The text with each maximal subpart of an ill-formed sequence made U+FFFD (first_sequence).
std::string with_replacements(std::string_view text);

}  // namespace ruota::utf8
