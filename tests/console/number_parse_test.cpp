// The numbers CHIEDI_NUMERO accepts, refuses and finds too large for single precision.
#include "console/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace ruota {
namespace {

using Outcome = ParsedNumber::Outcome;
constexpr float kMax = std::numeric_limits<float>::max();

// One input line and the exact float it must give.
struct AcceptedCase {
  std::string line;
  float value;
};

// GoogleTest finds this by argument-dependent lookup and prints the quoted input line; without it
// a failing case would show as the raw bytes of the struct.
void PrintTo(const AcceptedCase& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class NumberParseAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(NumberParseAccepts, GivesTheCorrectlyRoundedFloat) {
  const ParsedNumber parsed = parse_number(GetParam().line);
  // A refused line stops the test here, so the value is compared only when the outcome says there
  // is a number.
  ASSERT_EQ(parsed.outcome, Outcome::number);
  EXPECT_EQ(parsed.value, GetParam().value);
  // Minus zero compares equal to zero, so the sign needs its own check: "-0" and "-1e-50" must
  // keep theirs.
  EXPECT_EQ(std::signbit(parsed.value), std::signbit(GetParam().value));
}

// An empty line or one of blanks alone counts as zero, and blanks around a number are ignored.
const AcceptedCase kForms[] = {
    {"", 0.0f},    {"     ", 0.0f}, {"1.5", 1.5f}, {"  1.5  ", 1.5f}, {"-3", -3.0f}, {"+3", 3.0f},
    {"-0", -0.0f}, {".5", 0.5f},    {"5.", 5.0f},  {"-.25", -0.25f},  {"007", 7.0f},
};
INSTANTIATE_TEST_SUITE_P(Forms, NumberParseAccepts, ::testing::ValuesIn(kForms));

// D marks an exponent just as E does, in either case. The last two rows have long runs of exponent
// digits: leading zeros still leave an exponent of 1, and a zero mantissa stays zero instead of
// overflowing.
const AcceptedCase kExponents[] = {
    {"1E3", 1000.0f},
    {"1e3", 1000.0f},
    {"1D3", 1000.0f},
    {"1d3", 1000.0f},
    {"2.5E+2", 250.0f},
    {"-2.5d-1", -0.25f},
    {".5e1", 5.0f},
    {"5.E0", 5.0f},
    {"1e0000000000000000000000001", 10.0f},
    {"0e99999999999999999999", 0.0f},
};
INSTANTIATE_TEST_SUITE_P(Exponents, NumberParseAccepts, ::testing::ValuesIn(kExponents));

// Rounded once, to nearest: not through double, and down into the subnormals.
const AcceptedCase kRounding[] = {
    {"0.1", 0.1f},
    {"16777217", 16777216.0f},  // a tie: to even
    {"16777219", 16777220.0f},
    {"1.00000005960464477539062500000001", 1.00000011920928955078125f},  // just past a tie
    {"3.4028235e38", kMax},
    {"-3.4028235e38", -kMax},
    {"1e-40", 1e-40f},
    {"1.4e-45", std::numeric_limits<float>::denorm_min()},
    {"1e-50", 0.0f},
    {"-1e-50", -0.0f},
    {"1e-99999999999999999999", 0.0f},
};
INSTANTIATE_TEST_SUITE_P(Rounding, NumberParseAccepts, ::testing::ValuesIn(kRounding));

// The line holds up to 255 characters.
const AcceptedCase kLongLines[] = {
    {std::string(254, '0') + "7", 7.0f},
    {std::string(243, '0') + "3.4028234e38", kMax},
    {"1" + std::string(38, '0'), 1e38f},
    {"0." + std::string(252, '0') + "1", 0.0f},
    {"1." + std::string(253, '3'), 1.33333333f},
    {std::string(100, ' ') + "2" + std::string(154, ' '), 2.0f},
};
INSTANTIATE_TEST_SUITE_P(LongLines, NumberParseAccepts, ::testing::ValuesIn(kLongLines));

class NumberParseRefuses : public ::testing::TestWithParam<std::string> {};

TEST_P(NumberParseRefuses, IsNotANumber) {
  EXPECT_EQ(parse_number(GetParam()).outcome, Outcome::not_a_number) << '"' << GetParam() << '"';
}

// The strtof family would take several of these, such as "0x10", "inf", "nan" and the leading tab,
// so they pin a stricter grammar. Blanks may surround a number but not split it.
INSTANTIATE_TEST_SUITE_P(Forms, NumberParseRefuses,
                         ::testing::Values(".", "+", "-", "+.", "-.e1", "1 5", "1,5", "abc", "1a",
                                           "0x10", "inf", "-infinity", "nan", "1..2", "1.2.3",
                                           "--1", "+-1", "1-", "\t1", "1\t", "1\n", "1 e5", "1e 5",
                                           "e5", ".e5", "１", "1.5°"));

INSTANTIATE_TEST_SUITE_P(Exponents, NumberParseRefuses,
                         ::testing::Values("1e", "1E+", "1d-", "1e5.0", "1e5e5", "1e+-5", "1f5",
                                           "1x5", "1ee5", "1E5 5"));

class NumberParseOverflows : public ::testing::TestWithParam<std::string> {};

TEST_P(NumberParseOverflows, WhenTheValueRoundsToInfinity) {
  EXPECT_EQ(parse_number(GetParam()).outcome, Outcome::overflow) << '"' << GetParam() << '"';
}

INSTANTIATE_TEST_SUITE_P(Values, NumberParseOverflows,
                         ::testing::Values("1e39", "-3.5e38", "3.4028236e38",
                                           "1D99999999999999999999", std::string(255, '9'),
                                           "1" + std::string(39, '0')));

}  // namespace
}  // namespace ruota
