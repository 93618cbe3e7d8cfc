/*
 * Pins down which texts StrToInt and StrToFloat accept, the exact value they give, and the
 * ConversionError message for the texts they refuse; IntToStr is checked for its digits and for
 * reading back. The cases are rows in tables, and a parameterised test runs once for each row of
 * its table. Accepted and rejected texts sit in separate tables, so a change to the grammar
 * usually means moving a row from one to the other. The real reader is also run under a comma
 * locale on Windows, which changes state shared by the whole process and has to be put back.
 */
#include "NumberText.h"
#include "TableRows.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace havlo {
namespace {

// ---- Integer texts -------------------------------------------------------

struct IntCase {
    // Becomes part of the test's name, so it has to be unique within its table and made of
    // characters GoogleTest allows there, such as letters and digits.
    const char* name;
    // A view carries its own length and does not own the characters; the rows point at string
    // literals, which live as long as the program.
    std::string_view text;
    std::int32_t value;
};
void PrintTo(const IntCase& row, std::ostream* os) { PrintText(row, os); }

class IntegerTextAccepted : public testing::TestWithParam<IntCase> {};

// Compares the number alone, so several spellings may share one value: "x1F" and "X1f" both give
// 31.
TEST_P(IntegerTextAccepted, ReadsValue)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Spaces may come before the number, and a sign may come before decimal digits. The prefixes x, X,
// $, 0x and 0X start a hexadecimal number, which is taken as a 32-bit pattern: "$FFFFFFFF" gives
// -1 and "$80000000" gives Int32Min. Leading zeros do not count towards the eight hex digits, so
// "$000000001" is 1, while the zeros inside "$10000000" do count.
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

// ---- Real texts ----------------------------------------------------------

struct RealCase {
    const char* name;
    std::string_view text;
    // Held as long double because a double would already have rounded many of these values, and
    // the comparison would then say nothing about the last bits.
    long double value;
};
void PrintTo(const RealCase& row, std::ostream* os) { PrintText(row, os); }

// The rows allow spaces on both sides and let parts of the number be absent: "." reads as 0, "5."
// as 5 and "1E+" as 1. Rounding is to nearest with ties to even: 18446744073709551617 is 2^64 + 1,
// halfway between the neighbours 2^64 and 2^64 + 2 at 64 significant bits, and gives 2^64.
class RealTextAccepted : public testing::TestWithParam<RealCase> {};

TEST_P(RealTextAccepted, ReadsExactLongDouble)
{
    const long double value = StrToFloat(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    // The comparison above treats -0 and 0 as equal, so the sign needs a check of its own; "-."
    // and "-1e-4999" must both give -0.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

#ifdef _WIN32
// A process locale that writes "," as the separator, as the Danish one does,
// leaves the reading as it is (Windows' C runtime reads by the process
// locale; on Linux the reading has a locale of its own).
TEST_P(RealTextAccepted, ReadsTheSameUnderACommaLocale)
{
    // Copied into a string at once, because the buffer setlocale returns may be overwritten by the
    // next call to it.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale returns null and changes nothing when the system does not have the locale, so the
    // test stops here in that case.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "Danish_Denmark.1252"));
    // Makes sure the separator really is a comma; with a point still in force the reading below
    // would prove nothing.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    const long double value = StrToFloat(GetParam().text);
    // The locale belongs to the whole process, so it is put back before the checks and a wrong
    // value cannot carry the comma into later tests.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(value, GetParam().value);
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}
#endif

// Expected values are C++ literals, which the compiler rounds correctly to the
// 64-bit significand; the rows cover short forms as a player types them and
// long or far-out ones, ties, and both ends of the extended range.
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

// ---- Rejected texts ------------------------------------------------------

enum class Reader { Integer, Real };

// One table serves both readers, since a refusal has the same form for each and differs in one
// word of the message.
struct RejectedCase {
    // Picks the function under test, the wording expected in the message and the prefix of the
    // test name.
    Reader reader;
    const char* name;
    std::string_view text;
};
void PrintTo(const RejectedCase& row, std::ostream* os) { PrintText(row, os); }

// Both readers have rows called "Empty", "SpacesOnly" or "DoubleSign". The prefix turns them into
// "IntegerEmpty" and "RealEmpty", which keeps the names in the shared suite unique.
std::string RejectedRowName(const testing::TestParamInfo<RejectedCase>& info)
{
    return std::string(info.param.reader == Reader::Integer ? "Integer" : "Real") + info.param.name;
}

class TextRejected : public testing::TestWithParam<RejectedCase> {};

// An exception of another type is not caught here and GoogleTest reports it as a failure, so the
// rows fix the error type as well as the message. A real text beyond the long double range, such
// as "1e4999", therefore has to end in ConversionError too.
TEST_P(TextRejected, ThrowsConversionErrorNamingText)
{
    const RejectedCase& row = GetParam();
    const bool integer = row.reader == Reader::Integer;
    try {
        if (integer)
            (void)StrToInt(row.text);
        else
            (void)StrToFloat(row.text);
        // Reached when the reader returned normally; it records the accepted text and leaves the
        // test.
        FAIL() << "accepted '" << row.text << "'";
    } catch (const ConversionError& error) {
        // The message quotes the text exactly as it was given, spaces and tabs included: "12 "
        // must give "'12 ' is not a valid integer value".
        EXPECT_EQ(std::string(error.what()), "'" + std::string(row.text) + "' is not a valid " +
                                                 (integer ? "integer" : "floating point") + " value");
    }
}

// Some rows mark the border with the accepted tables. A space after the number is refused for
// integers though reals allow it, and a sign may not stand before a hex prefix, as in "-$10".
// "$100000000" has nine significant digits, one too many. For reals the size of the exponent has a
// limit of its own: "1e-4999" is accepted as 0 but "1e-5000" is refused, and leading zeros do not
// change that, so "1e000005000" is refused while "-1e0000000000000004931" is read.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextRejected,
    testing::Values(
        RejectedCase{.reader = Reader::Integer, .name = "SpaceAfter", .text = "12 "},
        RejectedCase{.reader = Reader::Integer, .name = "TabBefore", .text = "\t12"},
        RejectedCase{.reader = Reader::Integer, .name = "Empty", .text = ""},
        RejectedCase{.reader = Reader::Integer, .name = "SpacesOnly", .text = "   "},
        RejectedCase{.reader = Reader::Integer, .name = "LoneMinus", .text = "-"},
        RejectedCase{.reader = Reader::Integer, .name = "LonePlus", .text = "+"},
        RejectedCase{.reader = Reader::Integer, .name = "LoneDollar", .text = "$"},
        RejectedCase{.reader = Reader::Integer, .name = "LoneZeroX", .text = "0x"},
        RejectedCase{.reader = Reader::Integer, .name = "LoneX", .text = "x"},
        RejectedCase{.reader = Reader::Integer, .name = "SignBeforePrefix", .text = "-$10"},
        RejectedCase{.reader = Reader::Integer, .name = "PlusBeforePrefix", .text = "+0x10"},
        RejectedCase{.reader = Reader::Integer, .name = "AboveInt32Max", .text = "2147483648"},
        RejectedCase{.reader = Reader::Integer, .name = "BelowInt32Min", .text = "-2147483649"},
        RejectedCase{.reader = Reader::Integer, .name = "HugeDigitString", .text = "99999999999999999999999999999999999999"},
        RejectedCase{.reader = Reader::Integer, .name = "HexNineDigits", .text = "$100000000"},
        RejectedCase{.reader = Reader::Integer, .name = "HexNineDigitsAfterZeros", .text = "0x00123456789"},
        RejectedCase{.reader = Reader::Integer, .name = "InnerSpace", .text = "1 2"},
        RejectedCase{.reader = Reader::Integer, .name = "TrailingLetter", .text = "12a"},
        RejectedCase{.reader = Reader::Integer, .name = "BadHexDigit", .text = "0x1G"},
        RejectedCase{.reader = Reader::Integer, .name = "DoubleSign", .text = "--1"},
        RejectedCase{.reader = Reader::Integer, .name = "SignAfterPrefix", .text = "x-1"},
        RejectedCase{.reader = Reader::Integer, .name = "SpaceAfterSign", .text = "- 1"},
        RejectedCase{.reader = Reader::Integer, .name = "Decimal", .text = "1.0"},
        RejectedCase{.reader = Reader::Integer, .name = "Exponent", .text = "1e3"},
        RejectedCase{.reader = Reader::Integer, .name = "DoublePrefix", .text = "$0x1"},
        RejectedCase{.reader = Reader::Integer, .name = "ZeroZeroX", .text = "00x1"},
        RejectedCase{.reader = Reader::Real, .name = "Empty", .text = ""},
        RejectedCase{.reader = Reader::Real, .name = "SpacesOnly", .text = "  "},
        RejectedCase{.reader = Reader::Real, .name = "LonePlus", .text = "+"},
        RejectedCase{.reader = Reader::Real, .name = "LoneMinus", .text = "-"},
        RejectedCase{.reader = Reader::Real, .name = "Comma", .text = "1,5"},
        RejectedCase{.reader = Reader::Real, .name = "Thousands", .text = "1,000"},
        RejectedCase{.reader = Reader::Real, .name = "SpaceBeforeSeparator", .text = "1 .5"},
        RejectedCase{.reader = Reader::Real, .name = "Inf", .text = "INF"},
        RejectedCase{.reader = Reader::Real, .name = "Nan", .text = "nan"},
        RejectedCase{.reader = Reader::Real, .name = "HexFloat", .text = "0x1p3"},
        RejectedCase{.reader = Reader::Real, .name = "ExponentTooLarge", .text = "1e5000"},
        RejectedCase{.reader = Reader::Real, .name = "NegativeExponentTooLarge", .text = "1e-5000"},
        RejectedCase{.reader = Reader::Real, .name = "ExponentTooLargeAfterZeros", .text = "1e000005000"},
        RejectedCase{.reader = Reader::Real, .name = "BeyondLongDoubleRange", .text = "1e4999"},
        RejectedCase{.reader = Reader::Real, .name = "JustBeyondLongDoubleMax", .text = "1.2e4932"},
        RejectedCase{.reader = Reader::Real, .name = "NegativeBeyondRange", .text = "-9.9e4998"},
        RejectedCase{.reader = Reader::Real, .name = "TwoSeparators", .text = "1..2"},
        RejectedCase{.reader = Reader::Real, .name = "ExponentOnly", .text = "E5"},
        RejectedCase{.reader = Reader::Real, .name = "SignedExponentOnly", .text = "-e5"},
        RejectedCase{.reader = Reader::Real, .name = "FractionalExponent", .text = "1e2.5"},
        RejectedCase{.reader = Reader::Real, .name = "SpaceAfterSign", .text = "- 1"},
        RejectedCase{.reader = Reader::Real, .name = "TabAfter", .text = "1\t"},
        RejectedCase{.reader = Reader::Real, .name = "TabBefore", .text = "\t1"},
        RejectedCase{.reader = Reader::Real, .name = "SpaceBeforeExponent", .text = "1 e5"},
        RejectedCase{.reader = Reader::Real, .name = "SpaceInExponent", .text = "1e 5"},
        RejectedCase{.reader = Reader::Real, .name = "DoubleExponentSign", .text = "1e+-5"},
        RejectedCase{.reader = Reader::Real, .name = "DoubleSign", .text = "+-1"},
        RejectedCase{.reader = Reader::Real, .name = "TwoExponents", .text = "1e5e5"},
        RejectedCase{.reader = Reader::Real, .name = "Letter", .text = "abc"}),
    RejectedRowName);

// A C-string reading would stop at the NUL and take "1".
TEST(NumberText, EmbeddedNulIsNotTheEndOfTheText)
{
    // The length 2 is given explicitly; built from the literal alone, the view would end before
    // the NUL and hold just "1", a valid number.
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
// Shows the number and not the expected text, so a failure message names the input that was
// converted.
void PrintTo(const IntToStrCase& row, std::ostream* os) { *os << row.value; }

// Two tests share this fixture, so each row is run once for its digits and once for the way back.
class IntegerOutput : public testing::TestWithParam<IntToStrCase> {};

TEST_P(IntegerOutput, PlainDecimalDigits)
{
    EXPECT_EQ(IntToStr(GetParam().value), GetParam().text);
}

// Ties the two directions together: whatever IntToStr writes for a row, StrToInt must accept and
// turn into the same number. Int32Min is the hard row, because its magnitude 2147483648 does not
// fit an int32 and cannot be read or written by negating first.
TEST_P(IntegerOutput, ReadsBack)
{
    EXPECT_EQ(StrToInt(IntToStr(GetParam().value)), GetParam().value);
}

// Zero, both signs and the two ends of the range; "1051" also shows that no thousands separator is
// written.
INSTANTIATE_TEST_SUITE_P(Rows, IntegerOutput,
                         testing::Values(IntToStrCase{"Zero", 0, "0"}, IntToStrCase{"MinusOne", -1, "-1"},
                                         IntToStrCase{"Year", 1051, "1051"},
                                         IntToStrCase{"Int32Min", Int32Min, "-2147483648"},
                                         IntToStrCase{"Int32Max", Int32Max, "2147483647"}),
                         RowName<IntToStrCase>);

} // namespace
} // namespace havlo
