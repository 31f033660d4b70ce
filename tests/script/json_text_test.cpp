// The pieces of ruota-script's JSON: exact floats and strings that are always valid JSON.
#include "script/json_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <version>

#include "script/shortest_decimal.h"
#include "support/json_reader.h"

namespace ruota {
namespace {

using testing::JsonReader;

// Each expected text is the shorter of the plain and the exponent form, the plain one winning a
// tie: 100000 takes six characters against five for 1e+05, while 10000 and 1e+04 are both five, so
// 10000 stays. Below one, 0.001 ties with 1e-03 and 0.0001 loses to 1e-04.
TEST(ShortestFloat, KnownValuesOfTheTable) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {20.0f, "20"},
      {3.0f, "3"},
      {9.424778f, "9.424778"},
      {0.90000004f, "0.90000004"},
      {65.1f, "65.1"},
      {52.98f, "52.98"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e30f, "1e+30"},
      {100000.0f, "1e+05"},
      {10000.0f, "10000"},
      {0.0001f, "1e-04"},
      {0.001f, "0.001"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {240823472.0f, "240823472"},  // a whole number is written with its own digits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shortest_float(c.value), c.text);
    EXPECT_EQ(shortest_float_portable(c.value), c.text);
  }
}

// The portable form is what a C++ library without std::to_chars of a float uses: it must give
// the same text, so every build writes the same JSON.
TEST(ShortestFloat, PortableFormMatchesToCharsAndReadsBack) {
  std::vector<float> values;
  for (int e = -149; e <= 127; ++e) {
    const float p = std::ldexp(1.0f, e);  // powers of two: the uneven gaps
    // At -149, the exponent of the smallest subnormal, the step toward zero lands on 0 itself, so
    // both zeros join the list through v and -v.
    for (float v : {p, std::nextafter(p, 0.0f), std::nextafter(p, 1e38f)})
      values.insert(values.end(), {v, -v});
  }
  std::mt19937 random(16);  // 32-bit results
  for (int i = 0; i < 20000; ++i) {
    const auto bits = static_cast<std::uint32_t>(random());
    float v;
    std::memcpy(&v, &bits, sizeof v);
    // About one pattern in 256 has all its exponent bits set and is an infinity or a NaN. A NaN
    // would fail the read-back check below, as it is not equal even to itself.
    if (std::isfinite(v)) values.push_back(v);
  }
  for (int i = 1; i <= 2000; ++i) {
    const auto f = static_cast<float>(i);
    values.insert(values.end(), {f, f / 100.0f, f * 0.3f});
  }
  for (float v : values) {
    const std::string text = shortest_float_portable(v);
    ASSERT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
    // -0.0 equals 0.0 in the comparison above, so a lost minus sign shows only here.
    ASSERT_EQ(std::signbit(std::strtof(text.c_str(), nullptr)), std::signbit(v)) << text;
#if __cpp_lib_to_chars >= 201611L
    char expected[32];
    // to_chars writes no terminating null, so the expected string ends at the pointer it returns.
    const auto end = std::to_chars(expected, expected + sizeof expected, v).ptr;
    ASSERT_EQ(text, std::string(expected, end)) << std::hexfloat << v;
#endif
  }
}

// The workshop's doubles the same way: the browser's build writes what to_chars would.
TEST(ShortestDouble, PortableFormMatchesToCharsAndReadsBack) {
  std::vector<double> values = {
      20.0, 15.321282318519802, 1e-7, 1e22, 5e-324, -0.0, std::numeric_limits<double>::max()};
  for (int e = -1074; e <= 1023; e += 7) {
    const double p = std::ldexp(1.0, e);  // powers of two: the uneven gaps
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308)});
  }
  std::mt19937_64 random(20);
  for (int i = 0; i < 20000; ++i) {
    // The 64-bit generator fills a whole double in one draw, and its fixed seed gives the same
    // values on each run, so a failure can be repeated.
    const std::uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  for (int i = 1; i <= 2000; ++i) values.insert(values.end(), {i / 100.0, i * 0.3, i * 25.4 / 7});
  for (double v : values) {
    const std::string text = shortest_double_portable(v);
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    ASSERT_EQ(std::signbit(std::strtod(text.c_str(), nullptr)), std::signbit(v)) << text;
#if __cpp_lib_to_chars >= 201611L
    char expected[400];
    const auto end = std::to_chars(expected, expected + sizeof expected, v).ptr;
    ASSERT_EQ(text, std::string(expected, end)) << std::hexfloat << v;
    ASSERT_EQ(shortest_double(v), text);
#endif
  }
}

// JSON has no number for an infinity or a NaN, so these go out as quoted words. The sign of an
// infinity is kept, that of a NaN dropped.
TEST(JsonText, FloatsThatAreNotFiniteAreStrings) {
  const struct {
    float value;
    const char* json;
  } cases[] = {
      {std::numeric_limits<float>::infinity(), "\"inf\""},
      {-std::numeric_limits<float>::infinity(), "\"-inf\""},
      {std::numeric_limits<float>::quiet_NaN(), "\"nan\""},
      {-std::numeric_limits<float>::quiet_NaN(), "\"nan\""},
      {4138.0283f, "4138.0283"},
  };
  for (const auto& c : cases) {
    std::string out;
    json::append_float(out, c.value);
    EXPECT_EQ(out, c.json);
  }
}

TEST(JsonText, StringsAreEscapedAndAlwaysValid) {
  const struct {
    // Not a C string, which would end at the null byte that one case holds; that case gives its
    // length explicitly.
    std::string text;
    const char* json;
    const char* reads_back;  // nullptr: the text itself
  } cases[] = {
      {"plain", "\"plain\"", nullptr},
      {"a \"b\" \\c/", "\"a \\\"b\\\" \\\\c/\"", nullptr},
      {std::string("\t\n\r\f\b\x01\x1f\x7f", 8),
       "\"\\u0009\\u000a\\u000d\\u000c\\u0008\\u0001\\u001f\\u007f\"", nullptr},
      {std::string("nul\0in", 6), "\"nul\\u0000in\"", nullptr},
      {"20° è ░ 𝄞", "\"20° è ░ 𝄞\"", nullptr},
      // Bytes that are not UTF-8: stray, cut short, overlong, a surrogate, past U+10FFFF.
      {"a\xff"
       "b",
       "\"a\\ufffdb\"",
       "a\xEF\xBF\xBD"
       "b"},
      {"\xC3", "\"\\ufffd\"", "\xEF\xBF\xBD"},
      {"\xC0\xAF", "\"\\ufffd\\ufffd\"", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\"", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\"",
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"{\xE2\x96"
       "}",
       "\"{\\ufffd\\ufffd}\"", "{\xEF\xBF\xBD\xEF\xBF\xBD}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string out;
    json::append_string(out, c.text);
    EXPECT_EQ(out, c.json);
    const testing::JsonValue read = JsonReader::parse(out);
    EXPECT_EQ(read.text, c.reads_back ? std::string(c.reads_back) : c.text);
  }
}

}  // namespace
}  // namespace ruota
