// SCRIVI_FORMATO's templates: numbers rounded from the float's exact value, overflow marks,
// exponential form, text fields, and templates of any shape.
#include "console/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace ruota {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kTiniest = std::numeric_limits<float>::denorm_min();

struct NumberCase {
  float value;
  int integer_positions;
  int decimals;
  std::string expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.value << " in " << c.integer_positions << "." << c.decimals;
}

class FormatNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumber, WritesTheRoundedValueInItsField) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(format_number(c.value, c.integer_positions, c.decimals), c.expected);
}

const NumberCase kFits[] = {
    {5, 2, 2, " 5.00"},    {0.5f, 2, 2, " 0.50"},       {-0.5f, 2, 2, "-0.50"},
    {0, 2, 2, " 0.00"},    {99.99f, 2, 2, "99.99"},     {-9.5f, 2, 2, "-9.50"},
    {60, 4, 2, "  60.00"}, {9.424778f, 2, 3, " 9.425"}, {1591.5494f, 6, 0, "  1592"},
    {7, 1, 0, "7"},
};
INSTANTIATE_TEST_SUITE_P(FitsRightAligned, FormatNumber, ::testing::ValuesIn(kFits));

// Half away from zero, from the binary value actually stored (printf would round ties to even).
const NumberCase kRounding[] = {
    {0.125f, 2, 2, " 0.13"},      {-0.125f, 2, 2, "-0.13"},
    {2.5f, 3, 0, "  3"},          {20.5f, 3, 0, " 21"},
    {-2.5f, 3, 0, " -3"},         {0.375f, 1, 2, "0.38"},
    {0.005f, 2, 2, " 0.00"},  // stored 0.004999999888
    {1.005f, 2, 2, " 1.00"},  // stored 1.004999995
    {2.675f, 2, 2, " 2.67"},  // stored 2.6749999523: 7 digits first would give 2.68
    {0.15f, 2, 1, " 0.2"},    // stored 0.15000000596
    {16777215, 8, 0, "16777215"}, {0.1f, 1, 12, "0.100000001490"},
    {9.96f, 2, 1, "10.0"},  // the carry reaches the integer part
    {0.996f, 1, 2, "1.00"},
};
INSTANTIATE_TEST_SUITE_P(RoundsFromTheExactValue, FormatNumber, ::testing::ValuesIn(kRounding));

// "0" before the point only in a free position; a negative zero result keeps its sign.
const NumberCase kBelowOne[] = {
    {-0.5f, 1, 2, "-.50"}, {0.5f, 1, 2, "0.50"},     {0, 3, 0, "  0"},
    {0.4f, 1, 0, "0"},     {-0.001f, 2, 2, "-0.00"}, {-0.001f, 1, 2, "-.00"},
    {-0.4f, 3, 0, " -0"},  {-0.0f, 2, 2, " 0.00"},   {-0.0f, 3, 0, "  0"},
};
INSTANTIATE_TEST_SUITE_P(BelowOne, FormatNumber, ::testing::ValuesIn(kBelowOne));

// Judged on the rounded value; up to 4 positions too many the number is written in full.
const NumberCase kOverflowsInFull[] = {
    {-10.5f, 2, 2, "%-10.50"},   {1234, 3, 0, "%1234"},
    {99.995f, 2, 2, "%100.00"},  // stored 99.99500274
    {99.994f, 2, 2, "99.99"},    {999.5f, 3, 0, "%1000"},
    {-0.5f, 0, 2, "%-.50"},      {-5, 1, 0, "%-5"},
    {1234567, 3, 0, "%1234567"}, {-123456, 3, 0, "%-123456"},
};
INSTANTIATE_TEST_SUITE_P(OverflowsInFull, FormatNumber, ::testing::ValuesIn(kOverflowsInFull));

// More than 4 positions too many: one digit fewer before the point than the field has.
const NumberCase kExponential[] = {
    {12345678, 3, 0, "% 12E+06"},       {-12345678, 3, 0, "%-12E+06"},
    {-1234567, 3, 0, "%-12E+05"},  // the sign counts among the positions too many
    {12500000, 3, 0, "% 13E+06"},  // half away from zero
    {99999000, 3, 0, "% 10E+07"},  // the carry bumps the exponent
    {1234567, 2, 2, "% 1.23E+06"},      {-9999999, 2, 2, "%-1.00E+07"},
    {123456792, 3, 4, "% 12.3457E+07"},  // mantissa decimals from past the point
    {123456, 1, 0, "% 1E+05"},           // one "#": still one mantissa digit
    {123456, 1, 2, "% 1.23E+05"},       {kMax, 4, 2, "% 340.28E+36"},
};
INSTANTIATE_TEST_SUITE_P(OverflowsInExponentialForm, FormatNumber,
                         ::testing::ValuesIn(kExponential));

const NumberCase kNotFinite[] = {
    {kInf, 4, 2, "%INFINITO"},
    {-kInf, 1, 0, "%-INFINITO"},
    {kNaN, 12, 3, "%INDEFINITO"},
    {-kNaN, 2, 2, "%INDEFINITO"},
};
INSTANTIATE_TEST_SUITE_P(NotFinite, FormatNumber, ::testing::ValuesIn(kNotFinite));

// The expansion of a float ends; digits past it are zeros, and wide fields take every digit.
const NumberCase kExactDigits[] = {
    {kMax, 39, 0, "340282346638528859811704183484516925440"},
    {kTiniest, 1, 50, "0.00000000000000000000000000000000000000000000140130"},
    {kTiniest, 1, 151,
     "0.0000000000000000000000000000000000000000000014012984643248170709237295832899161"
     "312802619418765157717570682838897910826858606014866381883621215820312500"},
    {1.5f, 1, 20, "1.50000000000000000000"},
    {1e-30f, 2, 2, " 0.00"},
};
INSTANTIATE_TEST_SUITE_P(ExactDigits, FormatNumber, ::testing::ValuesIn(kExactDigits));

struct LineCase {
  std::string_view template_text;
  std::vector<FormatItem> items;
  std::string expected;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << '"' << c.template_text << '"';
}

class FormatLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(FormatLine, BuildsTheLine) {
  const LineCase& c = GetParam();
  EXPECT_EQ(format_line(c.template_text, c.items), c.expected);
}

const LineCase kTableRows[] = {
    {"     ###     ##.##      ##.###   ##.##     ####.##      ####.##      ####.## ",
     {20, 3, 9.424778f, 6, 65.1f, 60, 52.98f},
     "      20      3.00       9.425    6.00       65.10        60.00        52.98 "},
    {"  \\                         \\            ##                      ###### ",
     {"le due ruote in ghisa", 5, 1591.5494f},
     "  le due ruote in ghisa      " + std::string(12, ' ') + " 5" + std::string(22, ' ') +
         "  1592 "},
    {"\\\\##.##\\ \\##.##", {"da ", 15, " a ", 37.5f}, "da15.00 a 37.50"},
    {"\\\\##.##\\\\##.##", {"da ", 3.1415927f, " a ", 3.9269907f}, "da 3.14 a 3.93"},
};
INSTANTIATE_TEST_SUITE_P(TableRows, FormatLine, ::testing::ValuesIn(kTableRows));

// Overflow marks lengthen the line; the rest of the template moves along with it.
const LineCase kOverflow[] = {
    {"[##.##][###]", {-10.5f, 12345678}, "[%-10.50][% 12E+06]"},
    {"x ## y", {kInf}, "x %INFINITO y"},
};
INSTANTIATE_TEST_SUITE_P(Overflow, FormatLine, ::testing::ValuesIn(kOverflow));

const LineCase kTextFields[] = {
    {"<\\  \\>", {"ab"}, "<ab  >"},
    {"<\\  \\>", {"abcdef"}, "<abcd>"},
    {"<\\\\>", {""}, "<  >"},
    {"<\\ \\>", {"N° è à ù"}, "<N° >"},  // characters, not bytes
    {"<\\ \\>", {"àèù°"}, "<àèù>"},
    {"<\\ \\>", {"a\xC3"}, "<a\xC3 >"},  // a cut sequence counts as one character
    {"<\\ \\>", {"\xE0x"}, "<\xE0x >"},
};
INSTANTIATE_TEST_SUITE_P(TextFields, FormatLine, ::testing::ValuesIn(kTextFields));

// Items fill the fields in order; the template runs on to its next field or its end.
const LineCase kItemsAndFields[] = {
    {"a ## b ## c", {1}, "a  1 b "},        {"a ## b ## c", {}, "a "},
    {"a ## b ## c", {1, 2}, "a  1 b  2 c"}, {"a ## b", {1, 2, 3}, "a  1 b"},
    {"no fields", {1, "x"}, "no fields"},   {"", {1}, ""},
    {"|##|\\ \\|", {"x", 7}, "|  |   |"},  // a wrong kind leaves its field blank
};
INSTANTIATE_TEST_SUITE_P(ItemsAndFields, FormatLine, ::testing::ValuesIn(kItemsAndFields));

// "." is the point only between "#"s; a backslash without its closing one is written as is.
const LineCase kPlainCharacters[] = {
    {"#.", {5}, "5."},        {".#", {5}, ".5"},           {"##.##.#", {1.25f, 3}, " 1.25.3"},
    {"#..#", {1, 2}, "1..2"}, {"\\ x\\", {"t"}, "\\ x\\"}, {"\\   ", {1}, "\\   "},
    {"\\", {}, "\\"},         {"\\\\\\", {"abc"}, "ab\\"}, {"\\#\\", {3, "a"}, "\\3\\"},
    {"% ° @", {}, "% ° @"},
};
INSTANTIATE_TEST_SUITE_P(PlainCharacters, FormatLine, ::testing::ValuesIn(kPlainCharacters));

TEST(FormatLineShapes, EveryShortTemplateGivesALineOfBoundedLength) {
  // Every template of up to 6 characters from the characters that matter; no item can lengthen
  // its field by more than 6 ("#" with 1e30 gives "% 1E+30").
  const std::string alphabet = "#. \\x";
  const std::vector<FormatItem> items = {1234.5f, "ab", -0.5f, "cd", 1e30f};
  std::string t;
  int templates = 0;
  auto each = [&](auto&& self, int length) -> void {
    const std::string line = format_line(t, items);
    EXPECT_LE(line.size(), t.size() + 5 * 6) << '"' << t << '"';
    ++templates;
    if (length == 0) return;
    for (char c : alphabet) {
      t.push_back(c);
      self(self, length - 1);
      t.pop_back();
    }
  };
  each(each, 6);
  EXPECT_EQ(templates, 19531);
}

TEST(FormatLineShapes, WideFieldsKeepTheirWidth) {
  const std::string wide(300, '#');
  EXPECT_EQ(format_line(wide, {5}), std::string(299, ' ') + "5");
  const std::string text = "\\" + std::string(298, ' ') + "\\";
  EXPECT_EQ(format_line(text, {"x"}), "x" + std::string(299, ' '));
  const std::string decimals = "#." + std::string(400, '#');
  EXPECT_EQ(format_line(decimals, {0.25f}), "0.25" + std::string(398, '0'));
}

}  // namespace
}  // namespace ruota
