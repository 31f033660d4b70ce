#pragma once
// The templates of SCRIVI_FORMATO: "#" a digit position, "." inside a run of "#" the decimal
// point, a backslash, n blanks and a backslash a text field n + 2 wide; all else written as is.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ruota {

// One item of a templated line: a number for a numeric field, a text for a text field.
struct FormatItem {
  std::variant<float, std::string> value;
  FormatItem(float number) : value(number) {}  // NOLINT: items read like the values they carry
  FormatItem(int number) : value(static_cast<float>(number)) {}  // NOLINT
  FormatItem(const char* text) : value(std::string(text)) {}     // NOLINT
  FormatItem(std::string text) : value(std::move(text)) {}       // NOLINT
};

// The word written after the overflow marker for a value that is not a finite number.
inline constexpr std::string_view kInfinityWord = "INFINITO";
inline constexpr std::string_view kNotANumberWord = "INDEFINITO";

// Builds the line SCRIVI_FORMATO writes (UTF-8, without the line end): the items fill the
// fields in order; after the last item the template goes on up to its next field or its end.
std::string format_line(std::string_view template_text, const std::vector<FormatItem>& items);

// One number in a numeric field of `integer_positions` "#" before the point and `decimals`
// after it (0: no point). Rounds half away from zero from the exact value of the float.
std::string format_number(float value, int integer_positions, int decimals);

}  // namespace ruota
