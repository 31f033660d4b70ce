#include "console/format.h"

#include <algorithm>
#include <cmath>

#include "console/exact_decimal.h"
#include "platform/utf8.h"

namespace ruota {
namespace {

// A field overflowing by more than this many positions is written in exponential form.
constexpr int kMostOverflowWrittenInFull = 4;

// Fraction digits worth computing: a float has at most 149, and one more decides the rounding.
constexpr int kMostFractionDigits = 150;

// Adds one in the last place of the digits [first, last), passing over a "."; true when the
// carry runs out of the front, every digit having turned into 0.
bool add_one_in_last_place(char* first, char* last) {
  while (last-- != first) {
    if (*last == '.') continue;
    if (*last != '9') {
      ++*last;
      return false;
    }
    *last = '0';
  }
  return true;
}

void append_not_finite(std::string& out, float value) {
  out += '%';
  if (std::isnan(value)) {
    out += kNotANumberWord;
    return;
  }
  if (value < 0) out += '-';
  out += kInfinityWord;
}

// "%", then the spare sign position, the mantissa laid out in the field and a two-digit exponent.
// A field of one position before the point keeps one mantissa digit there, growing by one.
void append_exponential(std::string& out, float value, int integer_positions, int decimals) {
  ExactDecimal exact(value);
  const std::string_view integer = exact.integer_digits();
  const int before_point = std::max(integer_positions - 1, 1);
  int exponent = static_cast<int>(integer.size()) - before_point;

  out += '%';
  out += value < 0 ? '-' : ' ';
  const std::size_t first = out.size();
  auto next_digit = [&, used = std::size_t{0}]() mutable {
    if (used < integer.size()) return integer[used++];
    return static_cast<char>('0' + exact.next_fraction_digit());
  };
  for (int i = 0; i < before_point; ++i) out += next_digit();
  if (decimals > 0) {
    out += '.';
    for (int i = 0; i < decimals; ++i) out += next_digit();
  }
  if (next_digit() >= '5' && add_one_in_last_place(out.data() + first, out.data() + out.size())) {
    out[first] = '1';  // 99.9 became 00.0: 10.0 with the exponent one up
    ++exponent;
  }

  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const int size = std::abs(exponent);
  out += static_cast<char>('0' + size / 10 % 10);
  out += static_cast<char>('0' + size % 10);
}

void append_number(std::string& out, float value, int integer_positions, int decimals) {
  if (!std::isfinite(value)) return append_not_finite(out, value);
  integer_positions = std::max(integer_positions, 0);
  decimals = std::max(decimals, 0);
  const bool negative = value < 0;  // -0.0 is written without a sign

  // The exact digits, rounded to the field's decimals: up when the next digit is 5 or more. A
  // spare 0 in front takes the carry of 9.99 becoming 10.00.
  ExactDecimal exact(value);
  const std::string_view exact_integer = exact.integer_digits();
  char rounded[1 + 39 + kMostFractionDigits];
  rounded[0] = '0';
  char* const integer_end = std::copy(exact_integer.begin(), exact_integer.end(), rounded + 1);
  const int computed = std::min(decimals, kMostFractionDigits);
  char* const fraction = integer_end;
  for (int i = 0; i < computed; ++i)
    fraction[i] = static_cast<char>('0' + exact.next_fraction_digit());
  if (exact.next_fraction_digit() >= 5) add_one_in_last_place(rounded, fraction + computed);
  const char* digits = rounded[0] == '0' ? rounded + 1 : rounded;
  auto integer_size = static_cast<std::size_t>(integer_end - digits);
  // Below 1: "0" before the point only where a position is free, always without decimals.
  if (integer_size == 0 && (decimals == 0 || int{negative} + 1 <= integer_positions)) {
    digits = "0";
    integer_size = 1;
  }

  const int needed = int{negative} + static_cast<int>(integer_size);
  if (needed - integer_positions > kMostOverflowWrittenInFull)
    return append_exponential(out, value, integer_positions, decimals);
  // Sized once and written in place: this runs for every number on every table.
  const bool marked = needed > integer_positions;
  const auto padding = static_cast<std::size_t>(marked ? 0 : integer_positions - needed);
  const std::size_t at = out.size();
  out.resize(at + marked + padding + static_cast<std::size_t>(needed) +
             (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0));
  char* p = out.data() + at;
  if (marked) *p++ = '%';
  p = std::fill_n(p, padding, ' ');
  if (negative) *p++ = '-';
  p = std::copy_n(digits, integer_size, p);
  if (decimals > 0) {
    *p++ = '.';
    p = std::copy_n(fraction, computed, p);
    std::fill_n(p, decimals - computed, '0');  // past a float's last digit
  }
}

// A text left-aligned in `width` characters (not bytes), cut or padded with blanks.
void append_text(std::string& out, std::string_view text, int width) {
  std::size_t end = 0;
  int characters = 0;
  for (; end < text.size() && characters < width; ++characters)
    end = utf8::character_end(text, end);
  out.append(text.substr(0, end));
  out.append(static_cast<std::size_t>(width - characters), ' ');
}

struct Field {
  enum class Kind { none, number, text };
  Kind kind = Kind::none;
  std::size_t begin = 0, end = 0;  // where it stands in the template
  int integer_positions = 0, decimals = 0;
  int width() const {
    if (kind == Kind::text) return static_cast<int>(end - begin);
    return integer_positions + (decimals > 0 ? decimals + 1 : 0);
  }
};

std::size_t run_of(std::string_view text, std::size_t from, char c) {
  std::size_t end = from;
  while (end < text.size() && text[end] == c) ++end;
  return end;
}

// The field starting at `at`, or none: a backslash without a closing one is a plain character.
Field field_at(std::string_view text, std::size_t at) {
  Field f;
  f.begin = at;
  if (text[at] == '#') {
    f.kind = Field::Kind::number;
    f.end = run_of(text, at, '#');
    f.integer_positions = static_cast<int>(f.end - at);
    if (f.end + 1 < text.size() && text[f.end] == '.' && text[f.end + 1] == '#') {
      const std::size_t point = f.end;
      f.end = run_of(text, point + 1, '#');
      f.decimals = static_cast<int>(f.end - point - 1);
    }
  } else if (text[at] == '\\') {
    const std::size_t close = run_of(text, at + 1, ' ');
    if (close < text.size() && text[close] == '\\') {
      f.kind = Field::Kind::text;
      f.end = close + 1;
    }
  }
  return f;
}

// Writes the template's plain characters from `from` on and returns the next field (kind none
// at the template's end).
Field copy_up_to_field(std::string& out, std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] != '#' && text[i] != '\\') continue;
    const Field f = field_at(text, i);
    if (f.kind != Field::Kind::none) {
      out.append(text.substr(from, i - from));
      return f;
    }
  }
  out.append(text.substr(from));
  return Field{};
}

// An item of the wrong kind for its field leaves the field blank, keeping the line's layout.
void fill(std::string& out, const Field& field, const FormatItem& item) {
  const float* number = std::get_if<float>(&item.value);
  const std::string* text = std::get_if<std::string>(&item.value);
  if (field.kind == Field::Kind::number && number)
    append_number(out, *number, field.integer_positions, field.decimals);
  else if (field.kind == Field::Kind::text && text)
    append_text(out, *text, field.width());
  else
    out.append(static_cast<std::size_t>(field.width()), ' ');
}

}  // namespace

std::string format_number(float value, int integer_positions, int decimals) {
  std::string out;
  append_number(out, value, integer_positions, decimals);
  return out;
}

std::string format_line(std::string_view template_text, const std::vector<FormatItem>& items) {
  std::string out;
  out.reserve(template_text.size() + 16);
  std::size_t from = 0;
  for (const FormatItem& item : items) {
    const Field field = copy_up_to_field(out, template_text, from);
    if (field.kind == Field::Kind::none) return out;  // more items than fields: the rest unused
    fill(out, field, item);
    from = field.end;
  }
  copy_up_to_field(out, template_text, from);
  return out;
}

}  // namespace ruota
