// Reading the screen back as text: the helper every screen test stands on.
#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/screen_text.h"
#include "platform/text_layer.h"
#include "platform/utf8.h"

namespace ruota {
namespace {

Display graphics() {
  Display d;
  d.mode = ScreenMode::graphics;
  return d;
}

TEST(ScreenReading, EveryCharacterTheProgramWritesReadsBackAsItself) {
  std::u32string all;
  for (char32_t c = 0x21; c < 0x7F; ++c) all += c;
  all += U"°èàù";
  for (const Font* font : {&Font::cells_8x8(), &Font::cells_8x16()})
    for (char32_t c : all) EXPECT_TRUE(font->has(c)) << utf8::encode(c);
  Display d = graphics();
  for (std::size_t i = 0; i < all.size(); ++i)
    put_character(d, 1 + int(i / 80), 1 + int(i % 80), all[i], 1 + int(i % 15), 0);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const CellReading cell = read_cell(d, 1 + int(i / 80), 1 + int(i % 80));
    EXPECT_EQ(cell.kind, CellReading::Kind::text) << utf8::encode(all[i]);
    EXPECT_EQ(cell.ch, all[i]) << utf8::encode(all[i]);
    EXPECT_EQ(cell.colour, 1 + int(i % 15));
  }
}

TEST(ScreenReading, CellsThatAreNotOneGlyphInOneColourAreNotText) {
  Display d = graphics();
  put_character(d, 2, 1, U'A', 14, 0);
  d.pixel(0, 8) = 12;  // a second colour in the cell of A
  put_character(d, 2, 2, U'B', 14, 0);
  d.pixel(15, 15) = 14;  // an extra pixel: no glyph has this shape
  d.pixel(20, 10) = 15;  // a lone pixel in a blank cell
  EXPECT_EQ(screen_row(d, 2), "░░░");
  EXPECT_EQ(colour_row(d, 2), "");
  EXPECT_EQ(screen_rows(d).size(), 60u);
}

// Paints a glyph with single graphics pixels, as a line or an arc could happen to.
void plot_glyph(Display& d, int row, int column, char32_t ch, std::uint8_t colour) {
  const auto glyph = Font::cells_8x8().glyph(ch);
  for (int y = 0; y < kCell_px; ++y)
    for (int x = 0; x < kCell_px; ++x)
      if (glyph[y] & (0x80 >> x))
        d.pixel((column - 1) * kCell_px + x, (row - 1) * kCell_px + y) = colour;
}

TEST(ScreenReading, ACellIsTextOnlyWhenTextPaintedItLast) {
  Display d = graphics();
  plot_glyph(d, 3, 1, U'_', 15);  // a line along the bottom of a cell
  plot_glyph(d, 3, 2, U'A', 15);
  put_character(d, 3, 3, U'B', 14, 0);
  plot_glyph(d, 3, 3, U'B', 14);  // graphics over text, even pixel for pixel the same
  put_character(d, 3, 4, U'C', 14, 0);
  EXPECT_EQ(screen_row(d, 3), "░░░C");
  EXPECT_EQ(colour_row(d, 3), "...e");
  put_character(d, 3, 1, U'D', 14, 0);  // text over graphics is text again
  EXPECT_EQ(screen_row(d, 3), "D░░C");
  scroll_rows_up(d, 2, 3);  // the record moves with the rows
  EXPECT_EQ(screen_row(d, 2), "D░░C");
  plot_glyph(d, 3, 1, U'E', 15);
  blank_rows(d, 2, 2);  // blank cells, then pixels that only look like a glyph
  plot_glyph(d, 2, 1, U'F', 15);
  EXPECT_EQ(screen_row(d, 2), "░");
  EXPECT_EQ(screen_row(d, 3), "░");
}

TEST(ScreenReading, RowsAreTrimmedAndColoursAreHexDigits) {
  Display d = graphics();
  put_character(d, 5, 3, U'x', 10, 0);
  put_character(d, 5, 4, U' ', 10, 0);
  put_character(d, 5, 5, U'è', 15, 0);
  EXPECT_EQ(screen_row(d, 5), "  x è");
  EXPECT_EQ(colour_row(d, 5), "..a.f");
  EXPECT_EQ(screen_row(d, 6), "");
}

TEST(ScreenReading, TextScreenIsReadFromItsCells) {
  Display d;  // text screen
  d.cell(7, 21) = {U'C', 0, 7};
  d.cell(16, 17) = {U'r', 30, 0};
  EXPECT_EQ(screen_rows(d).size(), 25u);
  EXPECT_EQ(screen_row(d, 7), std::string(20, ' ') + "C");
  EXPECT_EQ(colour_row(d, 16), std::string(16, '.') + "e");
}

TEST(ScreenReading, Utf8RoundTripsAndCountsCharacters) {
  EXPECT_EQ(utf8::length("N° è"), 4u);
  EXPECT_EQ(utf8::encode(utf8::decode("N° è à ù ░")), "N° è à ù ░");
  EXPECT_EQ(utf8::decode("\xC3"), std::u32string(1, utf8::kReplacement));
}

TEST(ScreenReading, Utf8CountsAMalformedSequenceAsOneCharacterPerByte) {
  struct Case {
    const char* text;
    std::size_t characters;
  };
  const Case cases[] = {
      {"\xC3", 1},         {"\xE2\x82X", 3},     {"\xE2\x82\xAC", 1}, {"\x80\x80", 2},
      {"\xF0\x9F\x98", 3}, {"a\xC3\xA8\xC3", 3}, {"\xFF", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::length(c.text), c.characters) << c.text;
    EXPECT_EQ(utf8::decode(c.text).size(), c.characters) << c.text;
  }
}

// Read strictly, as key scripts and node read bytes: one U+FFFD for each maximal subpart.
TEST(ScreenReading, Utf8ReadStrictlyHasOneReplacementPerMaximalSubpart) {
  const std::string r = utf8::encode(utf8::kReplacement);
  const struct {
    std::string text, strictly;
  } cases[] = {
      {"41\xC0\x80", "41" + r + r},
      {"\xE0\x80\xAF", r + r + r},
      {"\xED\xA0\x80", r + r + r},
      {"\xF4\x90\x80\x80", r + r + r + r},
      {"\x80\xFF", r + r},
      {"\xE2\x82X\xF0\x9F\x98", r + "X" + r},
      {"N° è € \xF0\x9F\x98\x80", "N° è € \xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8::with_replacements(c.text), c.strictly) << c.text;
  // A start cut short by the end of the text may yet be whole; one cut by a wrong byte may not.
  EXPECT_TRUE(utf8::first_sequence("\xF0\x9F\x98").cut);
  EXPECT_FALSE(utf8::first_sequence("\xF0\x9F\x41").cut);
  EXPECT_EQ(utf8::first_sequence("\xF0\x9F\x41").length, 2u);
}

}  // namespace
}  // namespace ruota
