#pragma once
// Glyphs of Debian's Lat15 console fonts (PSF), embedded at build time, looked up by Unicode.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ruota {

class Font {
 public:
  // 8 x 8 cells of the graphics screen (Lat15-VGA8) and 8 x 16 of the text screen (Lat15-VGA16).
  static const Font& cells_8x8();
  static const Font& cells_8x16();
  // Reads a PSF1 font with its Unicode table; throws std::runtime_error on malformed data.
  static Font parse_psf(std::span<const std::uint8_t> bytes);

  int height_px() const { return height_px_; }
  bool has(char32_t ch) const { return glyph_of_.contains(ch); }
  // The glyph's rows, top first, leftmost pixel in the high bit; '?' for a character the font
  // lacks.
  std::span<const std::uint8_t> glyph(char32_t ch) const {
    const std::size_t index = ch < latin1_glyph_.size() ? latin1_glyph_[ch] : other_glyph(ch);
    return {bitmaps_.data() + index * height_px_, static_cast<std::size_t>(height_px_)};
  }
  // The character whose glyph has exactly these rows, if any; an all-blank glyph gives none.
  std::optional<char32_t> character_of(std::span<const std::uint8_t> rows) const;

 private:
  std::size_t other_glyph(char32_t ch) const;  // index of a glyph beyond U+00FF

  int height_px_ = 0;
  std::vector<std::uint8_t> bitmaps_;                   // glyph after glyph
  std::unordered_map<char32_t, std::size_t> glyph_of_;  // character -> glyph index
  std::array<std::size_t, 256> latin1_glyph_{};         // the same for U+0000..U+00FF, at once
  // 8-row fonts only: packed glyph -> character, open addressing (a glyph of 0 marks a free slot).
  std::vector<std::pair<std::uint64_t, char32_t>> character_of_bitmap_;
  std::size_t fallback_ = 0;
};

}  // namespace ruota
