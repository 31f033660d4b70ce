// format_line and format_number. The input builds a template of literal texts, number fields
// and text fields, with items of the kinds the fields want (floats from raw bits, so infinities,
// NaNs and subnormals come too), and the line must be the template with each field filled:
// a number that fits exactly as wide as its field and rounded half away from zero; one that does
// not fit starting with "%"; a text cut or padded to its field. A first byte that is odd instead
// gives a raw template and items of any kind, which must only not crash.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/format.h"
#include "fuzz_check.h"
#include "platform/utf8.h"

namespace {

using ruota::FormatItem;
using ruota::fuzz::check;
using ruota::fuzz::shown;

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ == size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  float raw_float() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | byte();
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
  }
  std::string_view rest_until_nul() {
    const std::size_t from = at_;
    while (at_ < size_ && data_[at_] != 0) ++at_;
    const std::string_view s(reinterpret_cast<const char*>(data_) + from, at_ - from);
    if (at_ < size_) ++at_;
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Characters of literal texts and of text items: never "#", "." or a backslash in literals.
constexpr std::string_view kLiteralChars[] = {" ", "a", "Z", ":", "-", "%", "(", ")",
                                              "=", "*", "0", "7", "°", "è", "à", "ù"};
constexpr std::string_view kTextChars[] = {" ", "a", "Z", "#", ".", "\\", "%", "0", "°", "è"};

float chosen_value(Bytes& in) {
  static const float kEdges[] = {
      INFINITY,       -INFINITY,       NAN,   -NAN,     1e-45f, -1e-45f,     1.17549435e-38f,
      3.40282347e38f, -3.40282347e38f, 0.0f,  -0.0f,    0.5f,   -0.5f,       2.5f,
      0.125f,         9.995f,          99.5f, 999.5f,   -9.5f,  12345678.0f, 1234.0f,
      -10.5f,         0.0049999999f,   65.1f, 9.424778f};
  const std::uint8_t how = in.byte();
  if (how < 64) return kEdges[how % std::size(kEdges)];
  if (how < 128) return float(int(in.byte()) - 128) / float(1 + in.byte() % 100);
  return in.raw_float();
}

std::string some_text(Bytes& in, const std::string_view* chars, std::size_t n_chars) {
  std::string s;
  for (int n = in.byte() % 40; n > 0; --n) s += chars[in.byte() % n_chars];
  return s;
}

// Positions the integer part and its sign need: the least and the most, as "0" before the point
// and the sign of a value that rounds to zero are the formatter's to choose.
struct Need {
  int least, most;
};

Need integer_positions_needed(long double rounded, int decimals, bool negative) {
  long double whole = std::floor(std::fabs(rounded) / std::pow(10.0L, decimals));
  int digits = 0;
  while (whole >= 1) {
    whole = std::floor(whole / 10);
    ++digits;
  }
  if (rounded != 0) return {digits + negative, digits + negative};
  const int zero_digits = decimals == 0 ? 1 : 0;
  return {zero_digits, zero_digits + negative};
}

std::string padded_text(const std::string& text, int width) {
  std::u32string chars = ruota::utf8::decode(text);
  chars.resize(std::size_t(width), U' ');
  return ruota::utf8::encode(chars);
}

// Checks one number field's text against the rules; `field` is the template's field.
void check_number(float value, int integer_positions, int decimals, const std::string& text,
                  const std::string& field) {
  const std::string what =
      "number " + std::to_string(value) + " in " + shown(field) + " gave " + shown(text) + ": ";
  const int width = integer_positions + (decimals ? decimals + 1 : 0);
  if (!std::isfinite(value)) {
    check(text.starts_with("%"), what + "not finite without the marker");
    return;
  }
  const long double scaled =
      std::round(static_cast<long double>(value) * std::pow(10.0L, decimals));
  const Need need = integer_positions_needed(scaled, decimals, value < 0);
  if (need.most <= integer_positions) check(!text.starts_with("%"), what + "it fits");
  if (need.least > integer_positions) check(text.starts_with("%"), what + "it does not fit");
  if (text.starts_with("%")) {
    const int over = need.least - integer_positions;
    if (over >= 1 && over <= 4)
      check(int(text.size()) == 1 + need.least + (decimals ? decimals + 1 : 0),
            what + "not written in full after the marker");
    if (over > 4 && integer_positions > 1)
      check(int(text.size()) == 1 + width + 4 && text.find('E') != std::string::npos,
            what + "not in the exponential form of the field");
    return;
  }
  check(int(text.size()) == width, what + "not as wide as the field");
  if (decimals) check(text[std::size_t(integer_positions)] == '.', what + "point misplaced");
  // The digits must be the value rounded half away from zero.
  const std::size_t first = text.find_first_not_of(' ');
  check(first != std::string::npos, what + "blank");
  std::string digits;
  bool minus = false;
  for (std::size_t i = first; i < text.size(); ++i) {
    if (text[i] == '-' && i == first) {
      minus = true;
    } else if (text[i] >= '0' && text[i] <= '9') {
      digits += text[i];
    } else {
      check(text[i] == '.', what + "a stray character");
    }
  }
  long double shown_value = 0;
  for (char d : digits) shown_value = shown_value * 10 + (d - '0');
  check(shown_value == std::fabs(scaled), what + "not rounded half away from zero");
  if (scaled != 0) check(minus == (value < 0), what + "wrong sign");
}

void structured(Bytes& in) {
  struct Field {
    bool number;
    int integer_positions, decimals, text_width;
    std::string text;
  };
  std::string template_text;
  std::vector<std::string> literal_before;  // the literal text before each field
  std::vector<Field> fields;
  std::string literal;
  while (!in.empty() && fields.size() < 10) {
    const std::uint8_t op = in.byte();
    if (op % 3 == 0) {
      for (int n = 1 + in.byte() % 6; n > 0; --n) literal += kLiteralChars[in.byte() % 16];
      continue;
    }
    const bool number = op % 3 == 1;
    // Two number fields or two text fields side by side would read as one run or be ambiguous.
    if (literal.empty() && !fields.empty() && fields.back().number == number) literal = " ";
    Field f{number, 0, 0, 0, {}};
    std::string field;
    if (number) {
      f.integer_positions = 1 + in.byte() % 8;
      f.decimals = in.byte() % 6;
      field = std::string(std::size_t(f.integer_positions), '#');
      if (f.decimals) field += "." + std::string(std::size_t(f.decimals), '#');
    } else {
      f.text_width = 2 + in.byte() % 30;
      field = "\\" + std::string(std::size_t(f.text_width - 2), ' ') + "\\";
    }
    template_text += literal + field;
    literal_before.push_back(literal);
    literal.clear();
    fields.push_back(f);
  }
  template_text += literal;
  if (fields.empty()) return;

  const std::size_t n_items = 1 + in.byte() % fields.size();
  std::vector<FormatItem> items;
  std::vector<float> values;
  std::string expected;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    expected += literal_before[i];
    if (i == n_items) break;  // the template goes on up to the next field
    if (fields[i].number) {
      const float v = chosen_value(in);
      values.push_back(v);
      items.emplace_back(v);
      const std::string text =
          ruota::format_number(v, fields[i].integer_positions, fields[i].decimals);
      std::string field(std::size_t(fields[i].integer_positions), '#');
      if (fields[i].decimals) field += "." + std::string(std::size_t(fields[i].decimals), '#');
      check_number(v, fields[i].integer_positions, fields[i].decimals, text, field);
      expected += text;
    } else {
      std::string t = some_text(in, kTextChars, std::size(kTextChars));
      expected += padded_text(t, fields[i].text_width);
      items.emplace_back(std::move(t));
    }
  }
  if (n_items == fields.size()) expected += literal;
  const std::string line = ruota::format_line(template_text, items);
  check(line == expected, "template " + shown(template_text) + " gave " + shown(line) +
                              ", expected " + shown(expected));
}

void raw(Bytes& in) {
  const std::string template_text(in.rest_until_nul());
  std::vector<FormatItem> items;
  while (!in.empty() && items.size() < 16) {
    if (in.byte() % 2)
      items.emplace_back(chosen_value(in));
    else
      items.emplace_back(std::string(in.rest_until_nul()));
  }
  const std::string line = ruota::format_line(template_text, items);
  check(line.size() < 64 * (template_text.size() + 64), "a line out of all measure");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  if (in.byte() % 2)
    raw(in);
  else
    structured(in);
  return 0;
}
