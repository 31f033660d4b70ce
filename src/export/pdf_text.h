#pragma once
// Text for a PDF's standard Helvetica with WinAnsiEncoding: every viewer has the font, and text
// stays selectable. Only the characters the encoding has are kept; any other is "?".
#include <cstdint>
#include <string>
#include <string_view>

namespace ruota {

// UTF-8 text as WinAnsi bytes: ASCII, the Latin-1 letters and signs (è, °, ±, ×, µ) and a few
// punctuation marks (– — … • ‘ ’ “ ” €). A control character, an invalid byte or a character
// the encoding lacks becomes "?".
std::string winansi_of(std::string_view utf8);

// The width of WinAnsi bytes in Helvetica, in thousandths of the font size (the font's own
// metrics, so a reader lays the text out as we measured it).
std::int64_t helvetica_width(std::string_view winansi);

// WinAnsi bytes as a PDF string literal "(...)": the brackets and the backslash escaped, every
// byte outside printable ASCII in octal, so the file's text stays ASCII.
void append_pdf_string(std::string& out, std::string_view winansi);

// UTF-8 text as a PDF text string of the document's information, UTF-16BE with its mark in hex
// ("<FEFF...>"): any character, exactly.
std::string pdf_text_string(std::string_view utf8);

}  // namespace ruota
