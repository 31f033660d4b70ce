/*
 * Turns a JSON text into a tree of JsonValue in one pass of recursive descent: `parse` calls
 * `value`, which picks a reader from the next character and comes back to itself for each array
 * element or member value. The readers share one cursor, `at_`, and leave it just past what they
 * took, so the order of calls is the order of the text. The first error throws JsonError and no
 * partial tree comes out. The tree owns its strings and may outlive the text.
 */
#pragma once
// A strict JSON reader for tests: what it accepts is RFC 8259 JSON, and it keeps each number's
// text so that a float can be read back from it exactly.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ruota::testing {

// `kind` says which other field counts; the rest keep their defaults. A number is not converted
// here, so "1e0" and "1" stay different.
struct JsonValue {
  enum class Kind { null, boolean, number, string, array, object };
  Kind kind = Kind::null;
  bool boolean = false;
  std::string text;  // a string's value (UTF-8), or a number as written
  std::vector<JsonValue> items;
  // A name given twice is kept twice; lookup by name finds the first.
  std::vector<std::pair<std::string, JsonValue>> members;  // in order

  bool has(std::string_view key) const {
    for (const auto& [k, v] : members)
      if (k == key) return true;
    return false;
  }
  // A missing name throws, as an index out of range does in the overload below; `has` asks without
  // throwing.
  const JsonValue& operator[](std::string_view key) const {
    for (const auto& [k, v] : members)
      if (k == key) return v;
    throw std::out_of_range("no member " + std::string(key));
  }
  const JsonValue& operator[](std::size_t i) const { return items.at(i); }
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : members) out.push_back(k);
    return out;
  }
};

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JsonReader {
 public:
  // The one value `text` holds, blanks around it allowed; throws JsonError otherwise.
  static JsonValue parse(std::string_view text) {
    JsonReader r(text);
    r.blanks();
    JsonValue v = r.value(0);
    r.blanks();
    if (r.at_ != r.text_.size()) r.fail("text after the value");
    return v;
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // The offset is where the cursor stands, which for a bad escape is already past the character at
  // fault.
  [[noreturn]] void fail(const std::string& why) const {
    throw JsonError(why + " at byte " + std::to_string(at_));
  }
  bool done() const { return at_ >= text_.size(); }
  // NUL at the end matches nothing the grammar wants, so a text cut short fails in `expect`,
  // `number` or `hex4` just as a wrong character does.
  char peek() const { return done() ? '\0' : text_[at_]; }
  void expect(char c) {
    if (peek() != c) fail(std::string("expected ") + c);
    ++at_;
  }
  void blanks() {
    while (!done() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
  }
  void word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w) fail("bad literal");
    at_ += w.size();
  }

  // From an opening bracket to its `close`: none, or elements separated by commas, each read
  // by `element` from its first character.
  template <class Element>
  void elements(char close, Element element) {
    // `value` has already seen the opening bracket, so it is skipped unchecked.
    ++at_;
    blanks();
    if (peek() == close) {
      ++at_;
      return;
    }
    // A comma commits to another element: in "[1,]" the second turn calls `element` on the closing
    // bracket, and `number` fails for want of a digit.
    for (;;) {
      blanks();
      element();
      blanks();
      if (peek() != ',') break;
      ++at_;
    }
    expect(close);
  }

  JsonValue value(int depth) {
    // Bounds the recursion, and with it the stack. The outermost value has depth 0, so 65 nested
    // arrays pass and a 66th fails.
    if (depth > 64) fail("too deep");
    JsonValue v;
    switch (peek()) {
      case '{':
        v.kind = JsonValue::Kind::object;
        elements('}', [&] {
          std::string key = string();
          blanks();
          expect(':');
          blanks();
          v.members.emplace_back(std::move(key), value(depth + 1));
        });
        return v;
      case '[':
        v.kind = JsonValue::Kind::array;
        elements(']', [&] { v.items.push_back(value(depth + 1)); });
        return v;
      case '"':
        v.kind = JsonValue::Kind::string;
        v.text = string();
        return v;
      case 't':
        word("true");
        v.kind = JsonValue::Kind::boolean;
        v.boolean = true;
        return v;
      case 'f':
        word("false");
        v.kind = JsonValue::Kind::boolean;
        return v;
      case 'n':
        word("null");
        return v;
      // Whatever starts no other kind lands here, the end of the text included, and `number`
      // rejects it unless a number begins.
      default:
        v.kind = JsonValue::Kind::number;
        v.text = number();
        return v;
    }
  }

  std::string number() {
    const std::size_t start = at_;
    auto digits = [&] {
      const std::size_t from = at_;
      while (peek() >= '0' && peek() <= '9') ++at_;
      if (at_ == from) fail("expected a digit");
    };
    if (peek() == '-') ++at_;
    // A leading zero stands alone: "01" is read as "0", and the 1 left over makes the caller fail.
    if (peek() == '0')
      ++at_;
    else
      digits();
    if (peek() == '.') {
      ++at_;
      digits();
    }
    if (peek() == 'e' || peek() == 'E') {
      ++at_;
      if (peek() == '+' || peek() == '-') ++at_;
      digits();
    }
    return std::string(text_.substr(start, at_ - start));
  }

  unsigned hex4() {
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = peek();
      ++at_;
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= unsigned(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= unsigned(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= unsigned(c - 'A' + 10);
      else
        fail("bad \\u escape");
    }
    return v;
  }

  // Surrogates must be paired before the call, as `string` does. For 0xE8 the two-byte branch
  // gives 0xC0 | 3 and 0x80 | 0x28, so C3 A8.
  static void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }

  // Well-formed UTF-8 only: no overlong forms, surrogates or code points past U+10FFFF.
  void utf8_sequence(std::string& out) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
    const unsigned char lead = b(0);
    std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    // The length is checked before `b` reads past the lead byte, as `b` itself checks no bounds.
    if (n == 0 || at_ + n > text_.size()) fail("not UTF-8");
    // Only the second byte has bounds that depend on the lead: E0 and F0 raise the lower one
    // against overlong forms, ED and F4 cut the upper one against surrogates and values out of
    // range.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (b(1) < low || b(1) > high) fail("not UTF-8");
    for (std::size_t i = 2; i < n; ++i)
      if ((b(i) & 0xC0) != 0x80) fail("not UTF-8");
    out.append(text_.substr(at_, n));
    at_ += n;
  }

  std::string string() {
    expect('"');
    std::string out;
    for (;;) {
      if (done()) fail("unterminated string");
      const auto c = static_cast<unsigned char>(peek());
      if (c == '"') {
        ++at_;
        return out;
      }
      if (c < 0x20) fail("control character in a string");
      if (c >= 0x80) {
        utf8_sequence(out);
        continue;
      }
      ++at_;
      if (c != '\\') {
        out += char(c);
        continue;
      }
      const char e = peek();
      ++at_;
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          char32_t cp = hex4();
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            expect('\\');
            expect('u');
            const unsigned low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) fail("lone surrogate");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            fail("lone surrogate");
          }
          append_utf8(out, cp);
          break;
        }
        default:
          fail("bad escape");
      }
    }
  }

  // Not owned: the characters must stay alive until `parse` returns.
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace ruota::testing
