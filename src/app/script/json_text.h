#pragma once
// Pieces of JSON text: strings and numbers, appended to what is already written.
#include <string>
#include <string_view>

namespace ruota::json {

// A string in quotes. Quotes, backslashes and control characters are escaped; other characters
// go through as UTF-8, and a byte that is not part of well-formed UTF-8 becomes \ufffd.
void append_string(std::string& out, std::string_view text);

// A float exactly: the shortest decimal that reads back as it; "inf", "-inf" and "nan" (strings:
// JSON has no such numbers) when it is not finite.
void append_float(std::string& out, float value);
// A double the same way: the shortest decimal that reads back as it.
void append_double(std::string& out, double value);

}  // namespace ruota::json
