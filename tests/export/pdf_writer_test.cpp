// The PDF writer's pieces: points written exactly from the grid, text in WinAnsi, a file whose
// cross-reference table points at its objects, and the same bytes for the same sheet.
#include "export/pdf_writer.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "export/pdf_content.h"
#include "export/pdf_file.h"
#include "export/pdf_text.h"
#include "export/sheet_band.h"

namespace ruota {
namespace {

std::string points(std::int64_t units) {
  std::string out;
  append_points(out, units);
  return out;
}

TEST(PdfWriter, WritesGridLengthsAsExactPoints) {
  const struct {
    std::int64_t units;
    const char* written;
  } cases[] = {
      {0, "0"},
      {grid_mm(210), "595.2756"},  // A4: 595.27559...
      {grid_mm(297), "841.8898"},  // 841.88976...
      {grid_mm(215.9), "612"},     // Letter, exactly
      {grid_mm(279.4), "792"},
      {grid_mm(25.4), "72"},
      {grid_mm(100), "283.4646"},  // 283.46456...
      {-grid_mm(1), "-2.8346"},    // 2.83464...: halves away from zero on both sides
      {-grid_mm(25.4), "-72"},
      {1, "0"},       // 10 nm: 0.000028 pt
      {2, "0.0001"},  // 0.0000567 pt
      {grid_mm(0.1), "0.2835"},
      {std::int64_t{100'000'000'000}, "2834645.6693"},  // a kilometre
  };
  for (const auto& c : cases) EXPECT_EQ(points(c.units), c.written) << c.units;
}

TEST(PdfWriter, TextIsWinAnsiWithItsWidths) {
  const struct {
    const char* utf8;
    const char* winansi;
    std::int64_t width;
  } cases[] = {
      {"Ag", "Ag", 667 + 556},
      {"è°", "\xE8\xB0", 556 + 400},
      {"±×µ", "\xB1\xD7\xB5", 584 + 584 + 556},
      {"a–b—…",
       "a\x96"
       "b\x97\x85",
       556 + 556 + 556 + 1000 + 1000},
      {"€", "\x80", 556},
      {"α ε", "? ?", 556 + 278 + 556},  // not in the encoding
      {"\n\x01", "??", 556 + 556},      // control characters
      {"\xFF"
       "a",
       "?a", 556 + 556},  // not UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(winansi_of(c.utf8), c.winansi);
    EXPECT_EQ(helvetica_width(winansi_of(c.utf8)), c.width);
  }
  std::string literal;
  append_pdf_string(literal, winansi_of("(a\\b) è"));
  EXPECT_EQ(literal, "(\\(a\\\\b\\) \\350)");
  EXPECT_EQ(pdf_text_string("Aè€\xF0\x9D\x84\x9E"), "<FEFF004100E820ACD834DD1E>");
  // 10 pt of "100 mm" is 36.12 pt long: 12.74233 mm.
  EXPECT_EQ(text_length(helvetica_width("100 mm"), 10), 1274233);
}

TEST(PdfWriter, CrossReferencePointsAtEachObject) {
  PdfFile file;
  const int root = file.reserve(), info = file.reserve(), data = file.reserve();
  file.set(root, "<< /Type /Catalog >>");
  file.set(info, "<< /Producer (x) >>");
  file.set_stream(data, "/Type /XObject", "0 0 m 1 1 l S");
  const std::string pdf = file.finish(root, info);
  EXPECT_TRUE(pdf.starts_with("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"));
  EXPECT_NE(pdf.find("<< /Type /XObject /Length 13 >>\nstream\n0 0 m 1 1 l S\nendstream"),
            std::string::npos);
  const std::size_t xref = pdf.find("\nxref\n") + 1;
  EXPECT_NE(pdf.find("startxref\n" + std::to_string(xref) + "\n%%EOF\n"), std::string::npos);
  EXPECT_NE(pdf.find("trailer\n<< /Size 4 /Root 1 0 R /Info 2 0 R >>"), std::string::npos);
  const std::regex entry("(\\d{10}) 00000 n \n");
  int object = 0;
  for (std::sregex_iterator it(pdf.begin() + static_cast<std::ptrdiff_t>(xref), pdf.end(), entry),
       end;
       it != end; ++it) {
    const std::size_t offset = std::stoul((*it)[1]);
    const std::string head = std::to_string(++object) + " 0 obj\n";
    EXPECT_EQ(pdf.substr(offset, head.size()), head) << "object " << object << " at " << offset;
  }
  EXPECT_EQ(object, 3);
}

// A square with a hole, on a sheet small enough for one page, or large enough for tiles.
const std::vector<GridPoint> kSquare = {{-grid_mm(20), -grid_mm(20)},
                                        {grid_mm(20), -grid_mm(20)},
                                        {grid_mm(20), grid_mm(20)},
                                        {-grid_mm(20), grid_mm(20)}};

Sheet square_sheet(std::int64_t half_side, Paper paper) {
  Sheet s;
  s.paper = paper;
  s.title = "Prova";
  s.table = {{"Numero", "20"}, {"Modulo", "3 mm"}};
  s.warnings = {"attenzione"};
  s.maker = "ruota 0.1.0";
  s.drawing.low = {-half_side, -half_side};
  s.drawing.high = {half_side, half_side};
  s.drawing.outlines = {{kSquare, {}, {{{}, grid_mm(5)}}}};
  return s;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PdfWriter, SameSheetSameBytesWithoutDateOrIdentifier) {
  const PdfOrReason a = pdf_of(square_sheet(grid_mm(21), Paper::a4));
  const PdfOrReason b = pdf_of(square_sheet(grid_mm(21), Paper::a4));
  ASSERT_TRUE(a.pdf && b.pdf);
  EXPECT_EQ(*a.pdf, *b.pdf);
  for (const char* absent : {"/CreationDate", "/ModDate", "/ID", "/Filter"})
    EXPECT_EQ(a.pdf->find(absent), std::string::npos) << absent;
  EXPECT_NE(a.pdf->find("/ViewerPreferences << /PrintScaling /None >>"), std::string::npos);
  EXPECT_EQ(count(*a.pdf, "/BaseFont /Helvetica /Encoding /WinAnsiEncoding"), 1);
  // One form of the drawing; the hole a circle of eight curves inside the square, filled by the
  // even-odd rule.
  EXPECT_EQ(count(*a.pdf, "/Subtype /Form"), 1);
  EXPECT_NE(a.pdf->find("-56.6929 -56.6929 m\n56.6929 -56.6929 l\n"), std::string::npos);
  EXPECT_EQ(count(*a.pdf, " c\n"), 8);
  EXPECT_NE(a.pdf->find("14.1732 0 m\n"), std::string::npos);
  EXPECT_NE(a.pdf->find("B*\n"), std::string::npos);
}

TEST(PdfWriter, PagesOfEachPaper) {
  const struct {
    std::int64_t half_side;
    Paper paper;
    int pages;
    const char* media_box;
  } cases[] = {
      {grid_mm(21), Paper::a4, 1, "[0 0 595.2756 841.8898]"},
      {grid_mm(21), Paper::letter, 1, "[0 0 612 792]"},
      {grid_mm(91), Paper::a4, 2, "[0 0 595.2756 841.8898]"},   // 182 mm: two across
      {grid_mm(150), Paper::a4, 4, "[0 0 595.2756 841.8898]"},  // and below the band, two down
      {grid_mm(500.5), Paper::a4, 30, "[0 0 595.2756 841.8898]"},
      {grid_mm(500.5), Paper::letter, 30, "[0 0 612 792]"},
      {grid_mm(600), Paper::a4, 35, "[0 0 595.2756 841.8898]"},  // 7 by 5, the most
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.half_side);
    const PdfOrReason got = pdf_of(square_sheet(c.half_side, c.paper));
    ASSERT_TRUE(got.pdf) << got.reason;
    EXPECT_NE(got.pdf->find("/Count " + std::to_string(c.pages) + " >>"), std::string::npos);
    EXPECT_EQ(count(*got.pdf, "/MediaBox " + std::string(c.media_box)), c.pages);
    // Each tile clips the one form; a lone page needs no clip.
    EXPECT_EQ(count(*got.pdf, "/D Do"), c.pages);
    EXPECT_EQ(count(*got.pdf, "re\nW n\n"), c.pages == 1 ? 0 : c.pages);
  }
}

TEST(PdfWriter, LongWarningsAreCutIntoLinesThatFit) {
  Sheet s = square_sheet(grid_mm(21), Paper::a4);
  std::string words;
  for (int i = 0; i < 60; ++i)
    words += (i ? " " : "") +
             std::string(static_cast<std::size_t>(i % 7 + 1), static_cast<char>('a' + i % 26));
  s.warnings = {"breve", words, "Meno di 17 denti: sottotaglio"};
  const std::int64_t width = grid_mm(100);
  const SheetBand band = sheet_band(s, width);
  ASSERT_GT(band.warning_lines.size(), 4u);
  EXPECT_EQ(band.warning_lines.front(), "breve");
  EXPECT_EQ(band.warning_lines.back(), "Meno di 17 denti: sottotaglio");
  std::string joined;
  for (std::size_t i = 1; i + 1 < band.warning_lines.size(); ++i) {
    const std::string& line = band.warning_lines[i];
    EXPECT_LE(text_length(helvetica_width(line), 9), width) << line;
    joined += (i > 1 ? " " : "") + line;
  }
  EXPECT_EQ(joined, words);
  // Each line takes its room in the band.
  s.warnings.clear();
  EXPECT_EQ(band.height - sheet_band(s, width).height,
            static_cast<std::int64_t>(band.warning_lines.size()) * grid_mm(4.5));
}

TEST(PdfWriter, RefusesMoreThanItsPages) {
  const PdfOrReason got = pdf_of(square_sheet(grid_mm(650), Paper::a4));
  EXPECT_FALSE(got.pdf);
  EXPECT_EQ(got.reason, "the drawing would take 48 pages of A4 (8 across, 6 down), more than 35");
}

}  // namespace
}  // namespace ruota
