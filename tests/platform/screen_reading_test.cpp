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

}  // namespace
}  // namespace ruota
