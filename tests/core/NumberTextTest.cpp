#include "NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace havlo {
namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

template <typename Case>
std::string RowName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Rows print as their text rather than as raw bytes.
template <typename Case>
void PrintRow(const Case& row, std::ostream* os)
{
    *os << '\'' << row.text << '\'';
}

// ---- Integer texts -------------------------------------------------------

struct IntCase {
    const char* name;
    std::string_view text;
    std::int32_t value;
};
void PrintTo(const IntCase& row, std::ostream* os) { PrintRow(row, os); }

class IntegerTextAccepted : public testing::TestWithParam<IntCase> {};

TEST_P(IntegerTextAccepted, ReadsValue)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, IntegerTextAccepted,
    testing::Values(IntCase{"SpaceBefore", " 12", 12}, IntCase{"ManySpacesBefore", "     7", 7},
                    IntCase{"Zero", "0", 0}, IntCase{"MinusZero", "-0", 0}, IntCase{"Plus", "+5", 5},
                    IntCase{"Minus", "-5", -5}, IntCase{"LeadingZeros", "0123", 123},
                    IntCase{"ManyLeadingZeros", "000000000000000000000000000002147483647", Int32Max},
                    IntCase{"Int32Max", "2147483647", Int32Max}, IntCase{"Int32Min", "-2147483648", Int32Min},
                    IntCase{"NegativeLeadingZeros", "-00000000000002147483648", Int32Min},
                    IntCase{"HexSmallX", "x1F", 31}, IntCase{"HexCapitalX", "X1f", 31},
                    IntCase{"HexDollar", "$ff", 255}, IntCase{"HexZeroX", "0x10", 16},
                    IntCase{"HexZeroCapitalX", "0X7fffffff", Int32Max}, IntCase{"HexAllOnes", "$FFFFFFFF", -1},
                    IntCase{"HexSignBit", "$80000000", Int32Min},
                    IntCase{"HexLeadingZerosNotSignificant", "$000000001", 1},
                    IntCase{"HexEightDigitsAfterZeros", "0x0000deadBEEF", static_cast<std::int32_t>(0xDEADBEEFu)},
                    IntCase{"HexZero", "$0", 0}, IntCase{"HexSpaceBefore", "  $A", 10},
                    IntCase{"HexInnerZerosSignificant", "$10000000", 0x10000000}),
    RowName<IntCase>);

struct TextCase {
    const char* name;
    std::string_view text;
};
void PrintTo(const TextCase& row, std::ostream* os) { PrintRow(row, os); }

class IntegerTextRejected : public testing::TestWithParam<TextCase> {};

TEST_P(IntegerTextRejected, ThrowsConversionErrorNamingText)
{
    const std::string_view text = GetParam().text;
    try {
        (void)StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, IntegerTextRejected,
    testing::Values(TextCase{"SpaceAfter", "12 "}, TextCase{"TabBefore", "\t12"}, TextCase{"Empty", ""},
                    TextCase{"SpacesOnly", "   "}, TextCase{"LoneMinus", "-"}, TextCase{"LonePlus", "+"},
                    TextCase{"LoneDollar", "$"}, TextCase{"LoneZeroX", "0x"}, TextCase{"LoneX", "x"},
                    TextCase{"SignBeforePrefix", "-$10"}, TextCase{"PlusBeforePrefix", "+0x10"},
                    TextCase{"AboveInt32Max", "2147483648"}, TextCase{"BelowInt32Min", "-2147483649"},
                    TextCase{"HugeDigitString", "99999999999999999999999999999999999999"},
                    TextCase{"HexNineDigits", "$100000000"}, TextCase{"HexNineDigitsAfterZeros", "0x00123456789"},
                    TextCase{"InnerSpace", "1 2"}, TextCase{"TrailingLetter", "12a"}, TextCase{"BadHexDigit", "0x1G"},
                    TextCase{"DoubleSign", "--1"}, TextCase{"SignAfterPrefix", "x-1"},
                    TextCase{"SpaceAfterSign", "- 1"}, TextCase{"Decimal", "1.0"}, TextCase{"Exponent", "1e3"},
                    TextCase{"DoublePrefix", "$0x1"}, TextCase{"ZeroZeroX", "00x1"}),
    RowName<TextCase>);

// ---- Real texts ----------------------------------------------------------

struct RealCase {
    const char* name;
    std::string_view text;
    long double value;
};
void PrintTo(const RealCase& row, std::ostream* os) { PrintRow(row, os); }

class RealTextAccepted : public testing::TestWithParam<RealCase> {};

TEST_P(RealTextAccepted, ReadsExactLongDouble)
{
    const long double value = StrToFloat(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

// Expected values are C++ literals, which the compiler rounds correctly to the
// 64-bit significand; the rows cover both exact short forms and long or
// far-out ones that need the full conversion.
INSTANTIATE_TEST_SUITE_P(
    Rows, RealTextAccepted,
    testing::Values(RealCase{"Integer", "2", 2.0L}, RealCase{"Exponent", "1e2", 100.0L},
                    RealCase{"SpacesAround", " 1.5 ", 1.5L}, RealCase{"LoneSeparator", ".", 0.0L},
                    RealCase{"MinusLoneSeparator", "-.", -0.0L}, RealCase{"EmptyExponent", "1E", 1.0L},
                    RealCase{"EmptySignedExponent", "1E+", 1.0L}, RealCase{"EmptyNegativeExponent", "3e-", 3.0L},
                    RealCase{"FractionOnly", ".5", 0.5L}, RealCase{"SeparatorLast", "5.", 5.0L},
                    RealCase{"NegativeFraction", "-0.25", -0.25L}, RealCase{"PlusSign", "+7", 7.0L},
                    RealCase{"MinusZero", "-0", -0.0L}, RealCase{"OneTenth", "0.1", 0.1L},
                    RealCase{"Avogadro", "6.02214076e23", 6.02214076e23L},
                    RealCase{"NegativeExponent", "-2.5e-3", -2.5e-3L},
                    RealCase{"ExponentLeadingZeros", "-1e0000000000000004931", -1e4931L},
                    RealCase{"CapitalExponentSpaces", "  4.25E+01  ", 42.5L},
                    RealCase{"LongMantissa", "3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
                    RealCase{"TwentyDigitsTrailingZero", "12345678901234567890", 12345678901234567890.0L},
                    RealCase{"ManyLeadingZeros", "0000000000000000000000000.000000000000000000000000125", 1.25e-25L},
                    RealCase{"LargestExactPower", "1e27", 1e27L}, RealCase{"BeyondExactPower", "1e28", 1e28L},
                    RealCase{"SmallestExactPower", "7e-27", 7e-27L}, RealCase{"BeyondSmallestExactPower", "7e-28", 7e-28L},
                    RealCase{"NearLongDoubleMax", "1.18973149535723176502e4932", 1.18973149535723176502e4932L},
                    RealCase{"LongDoubleDenormal", "1e-4940", 1e-4940L},
                    RealCase{"UnderflowToZero", "1e-4999", 0.0L}, RealCase{"NegativeUnderflow", "-1e-4999", -0.0L},
                    RealCase{"ZeroWithLargeExponent", "0e4999", 0.0L},
                    RealCase{"HalfwayRoundsToEven", "18446744073709551617", 18446744073709551616.0L},
                    // Ties and values a hair from a tie beyond nineteen
                    // digits: only an exact reading of every digit settles them.
                    RealCase{"TieInTwentyOneDigitsRoundsToEven", "871485546798747.953475e4", 871485546798747.953475e4L},
                    RealCase{"TieBeyondThirtyEightDigits", "7880556093876990214166532685045694877949415134137002491904",
                             7880556093876990214166532685045694877949415134137002491904.0L},
                    RealCase{"JustAboveTieBeyondThirtyEightDigits",
                             "7880556093876990214166532685045694877949415134137002491904.000000001",
                             7880556093876990214166532685045694877949415134137002491904.000000001L},
                    RealCase{"FortyDigitsFarDown", "1.234567890123456789012345678901234567891e-300",
                             1.234567890123456789012345678901234567891e-300L},
                    RealCase{"ThirtyDigitsFarUp", "-9.87654321098765432109876543210e4000",
                             -9.87654321098765432109876543210e4000L},
                    RealCase{"SmallestNormal", "3.36210314311209350626e-4932", 3.36210314311209350626e-4932L}),
    RowName<RealCase>);

class RealTextRejected : public testing::TestWithParam<TextCase> {};

TEST_P(RealTextRejected, ThrowsConversionErrorNamingText)
{
    const std::string_view text = GetParam().text;
    try {
        (void)StrToFloat(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RealTextRejected,
    testing::Values(TextCase{"Empty", ""}, TextCase{"SpacesOnly", "  "}, TextCase{"LonePlus", "+"},
                    TextCase{"LoneMinus", "-"}, TextCase{"Comma", "1,5"}, TextCase{"Thousands", "1,000"},
                    TextCase{"SpaceBeforeSeparator", "1 .5"}, TextCase{"Inf", "INF"}, TextCase{"Nan", "nan"},
                    TextCase{"HexFloat", "0x1p3"}, TextCase{"ExponentTooLarge", "1e5000"},
                    TextCase{"NegativeExponentTooLarge", "1e-5000"},
                    TextCase{"ExponentTooLargeAfterZeros", "1e000005000"},
                    TextCase{"BeyondLongDoubleRange", "1e4999"}, TextCase{"JustBeyondLongDoubleMax", "1.2e4932"},
                    TextCase{"NegativeBeyondRange", "-9.9e4998"}, TextCase{"TwoSeparators", "1..2"},
                    TextCase{"ExponentOnly", "E5"}, TextCase{"SignedExponentOnly", "-e5"},
                    TextCase{"FractionalExponent", "1e2.5"}, TextCase{"SpaceAfterSign", "- 1"},
                    TextCase{"TabAfter", "1\t"}, TextCase{"TabBefore", "\t1"}, TextCase{"SpaceBeforeExponent", "1 e5"},
                    TextCase{"SpaceInExponent", "1e 5"}, TextCase{"DoubleExponentSign", "1e+-5"},
                    TextCase{"DoubleSign", "+-1"}, TextCase{"TwoExponents", "1e5e5"}, TextCase{"Letter", "abc"}),
    RowName<TextCase>);

// A C-string reading would stop at the NUL and take "1".
TEST(NumberText, EmbeddedNulIsNotTheEndOfTheText)
{
    constexpr std::string_view withNul("1\0", 2);
    EXPECT_THROW((void)StrToInt(withNul), ConversionError);
    EXPECT_THROW((void)StrToFloat(withNul), ConversionError);
}

// ---- Integer output ------------------------------------------------------

struct IntToStrCase {
    const char* name;
    std::int32_t value;
    const char* text;
};
void PrintTo(const IntToStrCase& row, std::ostream* os) { *os << row.value; }

class IntegerOutput : public testing::TestWithParam<IntToStrCase> {};

TEST_P(IntegerOutput, PlainDecimalDigits)
{
    EXPECT_EQ(IntToStr(GetParam().value), GetParam().text);
}

TEST_P(IntegerOutput, ReadsBack)
{
    EXPECT_EQ(StrToInt(IntToStr(GetParam().value)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Rows, IntegerOutput,
                         testing::Values(IntToStrCase{"Zero", 0, "0"}, IntToStrCase{"MinusOne", -1, "-1"},
                                         IntToStrCase{"Year", 1051, "1051"},
                                         IntToStrCase{"Int32Min", Int32Min, "-2147483648"},
                                         IntToStrCase{"Int32Max", Int32Max, "2147483647"}),
                         RowName<IntToStrCase>);

} // namespace
} // namespace havlo
