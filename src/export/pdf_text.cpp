#include "export/pdf_text.h"

#include "platform/utf8.h"

namespace ruota {

namespace {

// WinAnsi's codes 0x80 to 0x9F that the sheet may need, as the characters they stand for.
struct Special {
  char32_t ch;
  unsigned char code;
  int width;  // Helvetica's, in thousandths of the size
};
constexpr Special kSpecials[] = {
    {U'\u20AC', 0x80, 556}, {U'\u2026', 0x85, 1000}, {U'\u2018', 0x91, 222},
    {U'\u2019', 0x92, 222}, {U'\u201C', 0x93, 333},  {U'\u201D', 0x94, 333},
    {U'\u2022', 0x95, 350}, {U'\u2013', 0x96, 556},  {U'\u2014', 0x97, 1000},
};

// Helvetica's widths (its AFM) of the codes 0x20 to 0x7E, then of 0xA0 to 0xFF.
constexpr short kAsciiWidths[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // 0x20
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0x30
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // 0x40
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // 0x50
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // 0x60
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // 0x70
};
constexpr short kLatin1Widths[96] = {
    278, 333, 556, 556, 556, 556, 260,  556, 333, 737, 370, 556, 584, 333, 737, 333,  // 0xA0
    400, 584, 333, 333, 333, 556, 537,  278, 333, 333, 365, 556, 834, 834, 834, 611,  // 0xB0
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,  // 0xC0
    722, 722, 778, 778, 778, 778, 778,  584, 778, 722, 722, 722, 722, 667, 667, 611,  // 0xD0
    556, 556, 556, 556, 556, 556, 889,  500, 556, 556, 556, 556, 278, 278, 278, 278,  // 0xE0
    556, 556, 556, 556, 556, 556, 556,  584, 611, 556, 556, 556, 556, 500, 556, 500,  // 0xF0
};

constexpr unsigned char kMissing = '?';

unsigned char code_of(char32_t ch) {
  if (ch >= 0x20 && ch <= 0x7E) return static_cast<unsigned char>(ch);
  if (ch >= 0xA0 && ch <= 0xFF) return static_cast<unsigned char>(ch);
  for (const Special& s : kSpecials)
    if (s.ch == ch) return s.code;
  return kMissing;
}

int width_of(unsigned char code) {
  if (code >= 0x20 && code <= 0x7E) return kAsciiWidths[code - 0x20];
  if (code >= 0xA0) return kLatin1Widths[code - 0xA0];
  for (const Special& s : kSpecials)
    if (s.code == code) return s.width;
  return kAsciiWidths[kMissing - 0x20];
}

}  // namespace

std::string winansi_of(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  utf8::for_each_character(utf8, [&](char32_t ch) { out += static_cast<char>(code_of(ch)); });
  return out;
}

std::int64_t helvetica_width(std::string_view winansi) {
  std::int64_t width = 0;
  for (char c : winansi) width += width_of(static_cast<unsigned char>(c));
  return width;
}

void append_pdf_string(std::string& out, std::string_view winansi) {
  out += '(';
  for (char c : winansi) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '(' || byte == ')' || byte == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte <= 0x7E) {
      out += c;
    } else {
      out += '\\';
      out += static_cast<char>('0' + (byte >> 6));
      out += static_cast<char>('0' + ((byte >> 3) & 7));
      out += static_cast<char>('0' + (byte & 7));
    }
  }
  out += ')';
}

std::string pdf_text_string(std::string_view utf8) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "<FEFF";
  const auto unit = [&](std::uint32_t u) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
  };
  utf8::for_each_character(utf8, [&](char32_t ch) {
    if ((ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) ch = utf8::kReplacement;
    if (ch < 0x10000) {
      unit(ch);
    } else {
      unit(0xD800 + ((ch - 0x10000) >> 10));
      unit(0xDC00 + ((ch - 0x10000) & 0x3FF));
    }
  });
  return out + '>';
}

}  // namespace ruota
