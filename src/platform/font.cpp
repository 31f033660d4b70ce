#include "platform/font.h"

#include <stdexcept>

namespace ruota {

namespace fonts {
extern const std::uint8_t font_lat15_vga8[];
extern const std::size_t font_lat15_vga8_size;
extern const std::uint8_t font_lat15_vga16[];
extern const std::size_t font_lat15_vga16_size;
}  // namespace fonts

namespace {

constexpr std::uint8_t kPsf1Magic0 = 0x36, kPsf1Magic1 = 0x04;
constexpr std::uint8_t kPsf1Mode512 = 0x01, kPsf1ModeHasTab = 0x02;
constexpr std::uint16_t kPsf1Separator = 0xFFFF, kPsf1StartSequence = 0xFFFE;

std::uint64_t pack_rows(std::span<const std::uint8_t> rows) {
  std::uint64_t bits = 0;
  for (std::uint8_t r : rows) bits = (bits << 8) | r;
  return bits;
}

// The first slot to try for a packed glyph in a table of `size` slots (a power of two).
std::size_t home_slot(std::uint64_t bits, std::size_t size) {
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 40) & (size - 1);
}

}  // namespace

Font Font::parse_psf(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] != kPsf1Magic0 || bytes[1] != kPsf1Magic1)
    throw std::runtime_error("not a PSF1 font");
  const std::uint8_t mode = bytes[2];
  Font font;
  font.height_px_ = bytes[3];
  const std::size_t count = (mode & kPsf1Mode512) ? 512 : 256;
  const std::size_t glyph_bytes = count * font.height_px_;
  if (font.height_px_ == 0 || bytes.size() < 4 + glyph_bytes || !(mode & kPsf1ModeHasTab))
    throw std::runtime_error("PSF1 font without glyphs or Unicode table");
  font.bitmaps_.assign(bytes.begin() + 4, bytes.begin() + 4 + glyph_bytes);

  std::size_t at = 4 + glyph_bytes;
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    bool in_sequence = false;  // sequences of combining characters are not single characters
    for (;;) {
      if (at + 2 > bytes.size()) throw std::runtime_error("PSF1 Unicode table cut short");
      const auto code = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
      at += 2;
      if (code == kPsf1Separator) break;
      if (code == kPsf1StartSequence) in_sequence = true;
      if (!in_sequence) font.glyph_of_.try_emplace(code, glyph);
    }
  }
  if (auto q = font.glyph_of_.find(U'?'); q != font.glyph_of_.end()) font.fallback_ = q->second;
  for (char32_t ch = 0; ch < font.latin1_glyph_.size(); ++ch) {
    auto it = font.glyph_of_.find(ch);
    font.latin1_glyph_[ch] = it == font.glyph_of_.end() ? font.fallback_ : it->second;
  }

  if (font.height_px_ == 8) {
    // Several characters may share a glyph; reading back prefers the lowest code point.
    std::size_t size = 1;
    while (size < 2 * font.glyph_of_.size()) size *= 2;  // at most half full
    auto& table = font.character_of_bitmap_;
    table.assign(size, {0, 0});
    for (const auto& [ch, glyph] : font.glyph_of_) {
      const std::uint64_t bits = pack_rows(font.glyph(ch));
      if (bits == 0) continue;
      std::size_t slot = home_slot(bits, size);
      while (table[slot].first != 0 && table[slot].first != bits) slot = (slot + 1) & (size - 1);
      if (table[slot].first == 0 || ch < table[slot].second) table[slot] = {bits, ch};
    }
  }
  return font;
}

std::size_t Font::other_glyph(char32_t ch) const {
  auto it = glyph_of_.find(ch);
  return it == glyph_of_.end() ? fallback_ : it->second;
}

std::optional<char32_t> Font::character_of(std::span<const std::uint8_t> rows) const {
  if (rows.size() != 8 || character_of_bitmap_.empty()) return std::nullopt;
  const std::uint64_t bits = pack_rows(rows);
  if (bits == 0) return std::nullopt;
  const std::size_t size = character_of_bitmap_.size();
  for (std::size_t at = home_slot(bits, size);; at = (at + 1) & (size - 1)) {
    const auto& [stored, ch] = character_of_bitmap_[at];
    if (stored == bits) return ch;
    if (stored == 0) return std::nullopt;
  }
}

const Font& Font::cells_8x8() {
  static const Font font = parse_psf({fonts::font_lat15_vga8, fonts::font_lat15_vga8_size});
  return font;
}

const Font& Font::cells_8x16() {
  static const Font font = parse_psf({fonts::font_lat15_vga16, fonts::font_lat15_vga16_size});
  return font;
}

}  // namespace ruota
