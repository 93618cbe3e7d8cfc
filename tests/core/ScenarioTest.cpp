#include "Scenario.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <ostream>
#include <string>

namespace havlo {
namespace {

constexpr std::size_t HouseholdFloorIndex = 5;

template <typename Case>
std::string RowName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// A record in which every field differs from the defaults and from zero, so
// that any store into it shows.
ScenarioParameters DistinctRecord()
{
    return {11, 12, 13, 14, 15, 16.25f, 17, 18, 19, 20, 21, 22, 23};
}

ScenarioTexts WithText(std::size_t index, std::string text)
{
    ScenarioTexts texts = ApplyDefaults();
    texts[index] = std::move(text);
    return texts;
}

TEST(ReadScenario, DefaultsGiveTheModelValues)
{
    ScenarioParameters scenario = DistinctRecord();
    ReadScenario(scenario, ApplyDefaults());
    const ScenarioParameters expected{4400, 700, 75, 100, 100, 1.5f, 1, 40, 9, 60, 15, 10, 10};
    EXPECT_EQ(scenario, expected);
}

TEST(ReadScenario, StoresValuesWithoutRange)
{
    ScenarioTexts texts = ApplyDefaults();
    texts[3] = "250";   // PastureArea above 100 %
    texts[10] = "-5";   // PoorNo below zero
    texts[0] = "$FFFFFFFF";
    ScenarioParameters scenario{};
    ReadScenario(scenario, texts);
    EXPECT_EQ(scenario.PastureArea, 250);
    EXPECT_EQ(scenario.PoorNo, -5);
    EXPECT_EQ(scenario.CattleFodder, -1);
    EXPECT_EQ(scenario.CaprineFodder, 700);
    EXPECT_EQ(scenario.CommunityRents, 10);
}

// ---- All or nothing on a bad text ----------------------------------------

class BadTextAtPosition : public testing::TestWithParam<std::size_t> {};

TEST_P(BadTextAtPosition, LeavesRecordUnchangedAndNamesText)
{
    for (const char* bad : {"", "7a", "1 .5"}) {
        SCOPED_TRACE(std::string("text '") + bad + "'");
        ScenarioParameters scenario = DistinctRecord();
        try {
            ReadScenario(scenario, WithText(GetParam(), bad));
            FAIL() << "no failure";
        } catch (const ConversionError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("'") + bad + "'"), std::string::npos) << error.what();
        }
        EXPECT_EQ(scenario, DistinctRecord());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryField, BadTextAtPosition, testing::Range<std::size_t>(0, ScenarioFieldCount));

TEST(ReadScenario, ReportsFirstBadTextInFieldOrder)
{
    ScenarioTexts texts = ApplyDefaults();
    texts[2] = "first";
    texts[9] = "second";
    ScenarioParameters scenario = DistinctRecord();
    try {
        ReadScenario(scenario, texts);
        FAIL() << "no failure";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'first' is not a valid integer value");
    }
    EXPECT_EQ(scenario, DistinctRecord());
}

// ---- HouseholdFloor: real text rounded to float ---------------------------

struct FloorCase {
    const char* name;
    const char* text;
    float value;
};
void PrintTo(const FloorCase& row, std::ostream* os) { *os << '\'' << row.text << '\''; }

class HouseholdFloorStored : public testing::TestWithParam<FloorCase> {};

TEST_P(HouseholdFloorStored, ExactFloat)
{
    ScenarioParameters scenario = DistinctRecord();
    ReadScenario(scenario, WithText(HouseholdFloorIndex, GetParam().text));
    // Bit patterns, so that -0 and 0 differ.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(scenario.HouseholdFloor), std::bit_cast<std::uint32_t>(GetParam().value))
        << scenario.HouseholdFloor;
    EXPECT_EQ(scenario.CattleFodder, 4400);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HouseholdFloorStored,
    testing::Values(FloorCase{"Integer", "2", 2.0f}, FloorCase{"Exponent", "1e2", 100.0f},
                    FloorCase{"SpacesAround", " 1.5 ", 1.5f}, FloorCase{"LoneSeparator", ".", 0.0f},
                    FloorCase{"EmptyExponent", "1E", 1.0f}, FloorCase{"FractionOnly", ".5", 0.5f},
                    FloorCase{"SeparatorLast", "5.", 5.0f}, FloorCase{"Negative", "-0.25", -0.25f},
                    FloorCase{"MinusZero", "-0", -0.0f}, FloorCase{"OneTenth", "0.1", 0.1f},
                    FloorCase{"LargestThreeCharacters", "9e9", 9e9f},
                    FloorCase{"TinyBecomesZero", "1e-50", 0.0f}, FloorCase{"TinyNegativeBecomesMinusZero", "-1e-50", -0.0f},
                    FloorCase{"RoundsToSmallestDenormal", "1e-45", FLT_TRUE_MIN},
                    FloorCase{"Denormal", "1e-40", 1e-40f},
                    FloorCase{"FltMax", "3.4028234e38", FLT_MAX}, FloorCase{"RoundsDownToFltMax", "3.4028235e38", FLT_MAX},
                    FloorCase{"NegativeFltMax", "-3.4028235e38", -FLT_MAX},
                    // One long double step below the float overflow threshold.
                    FloorCase{"LastBeforeOverflow", "340282356779733661619092651384433016832", FLT_MAX},
                    // Halfway between two floats: ties to even.
                    FloorCase{"TieToEven", "16777217", 16777216.0f}, FloorCase{"TieToEvenUp", "16777219", 16777220.0f}),
    RowName<FloorCase>);

struct OverflowCase {
    const char* name;
    const char* text;
};
void PrintTo(const OverflowCase& row, std::ostream* os) { *os << '\'' << row.text << '\''; }

class HouseholdFloorOverflow : public testing::TestWithParam<OverflowCase> {};

TEST_P(HouseholdFloorOverflow, ThrowsOverflowAndLeavesRecord)
{
    ScenarioParameters scenario = DistinctRecord();
    // A bad text after the overflowing field is never looked at.
    ScenarioTexts texts = WithText(HouseholdFloorIndex, GetParam().text);
    texts[11] = "bad";
    try {
        ReadScenario(scenario, texts);
        FAIL() << "no failure";
    } catch (const OverflowError& error) {
        EXPECT_EQ(std::string(error.what()), "Floating point overflow");
    }
    EXPECT_EQ(scenario, DistinctRecord());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HouseholdFloorOverflow,
    testing::Values(OverflowCase{"AboveFltMax", "4e38"}, OverflowCase{"FarAbove", "1e39"},
                    OverflowCase{"Negative", "-4e38"}, OverflowCase{"RoundsToInfinity", "3.4028236e38"},
                    OverflowCase{"LongDoubleRange", "1e4000"},
                    // Exactly halfway between FLT_MAX and 2^128.
                    OverflowCase{"HalfwayAboveFltMax", "340282356779733661637539395458142568448"},
                    // Rounds up to the halfway value in long double first.
                    OverflowCase{"RoundsToHalfwayInLongDouble", "340282356779733661637539395458142568447"}),
    RowName<OverflowCase>);

TEST(ReadScenario, BadTextBeforeOverflowReportsConversion)
{
    ScenarioTexts texts = WithText(HouseholdFloorIndex, "1e39");
    texts[1] = "";
    ScenarioParameters scenario = DistinctRecord();
    EXPECT_THROW(ReadScenario(scenario, texts), ConversionError);
    EXPECT_EQ(scenario, DistinctRecord());
}

} // namespace
} // namespace havlo
