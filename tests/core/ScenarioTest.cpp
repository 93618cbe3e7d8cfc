/*
 * Checks that ReadScenario turns an array of field texts into a typed record, and that it does so
 * completely or not at all. Fields are converted in order, and the first one that fails decides
 * the exception, whether a text that does not convert or a household floor too large for a float.
 * WithText builds an input with one changed text, and ReadFailure reads it into a record of
 * recognisable values and compares that record afterwards. The floor has tables of its own because
 * its text is read as a long double and then rounded to float.
 */
#include "Scenario.h"
#include "TableRows.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace havlo {
namespace {

// A record in which every field differs from the defaults and from zero, so
// that any store into it shows.
ScenarioParameters DistinctRecord()
{
    // A field added to the record needs a value of its own here; otherwise a store into it could
    // go unnoticed. 16.25 is exact in binary, so comparing the float is exact too.
    return {.CattleFodder = 11, .CaprineFodder = 12, .StockFertilityRate = 13, .PastureArea = 14,
            .PastureYield = 15, .HouseholdFloor = 16.25f, .ChiefNo = 17, .ChiefFarmRents = 18, .BondiNo = 19,
            .BondiFarmRents = 20, .PoorNo = 21, .CommunityTithes = 22, .CommunityRents = 23};
}

// The other texts stay at their defaults, which convert, so the outcome depends on the one field
// given.
ScenarioTexts WithText(ScenarioField field, std::string text)
{
    ScenarioTexts texts = ApplyDefaults();
    texts[At(field)] = std::move(text);
    return texts;
}

// Reads `texts` into the distinct record, expecting it to fail with `Error`;
// returns the message and checks that the record kept every field.
template <typename Error>
std::string ReadFailure(const ScenarioTexts& texts)
{
    ScenarioParameters scenario = DistinctRecord();
    std::string message;
    try {
        ReadScenario(scenario, texts);
        // ADD_FAILURE records the failure and carries on; FAIL would return without a value, which
        // a function returning a string does not allow.
        ADD_FAILURE() << "no failure";
    } catch (const Error& error) {
        message = error.what();
    }
    // Checked after the handler, so a value stored before the failing field was reached would show
    // here.
    EXPECT_EQ(scenario, DistinctRecord());
    return message;
}

// Starts from the distinct record, so a field that ReadScenario skipped would keep a value such as
// 11 and break the comparison.
TEST(ReadScenario, DefaultsGiveTheModelValues)
{
    ScenarioParameters scenario = DistinctRecord();
    ReadScenario(scenario, ApplyDefaults());
    const ScenarioParameters expected{.CattleFodder = 4400, .CaprineFodder = 700, .StockFertilityRate = 75,
                                      .PastureArea = 100, .PastureYield = 100, .HouseholdFloor = 1.5f, .ChiefNo = 1,
                                      .ChiefFarmRents = 40, .BondiNo = 9, .BondiFarmRents = 60, .PoorNo = 15,
                                      .CommunityTithes = 10, .CommunityRents = 10};
    EXPECT_EQ(scenario, expected);
}

// Conversion is the only test a text has to pass: a share above 100, a negative count and a hex
// pattern that reads as -1 are stored as they come.
TEST(ReadScenario, StoresValuesWithoutRange)
{
    ScenarioTexts texts = ApplyDefaults();
    texts[At(ScenarioField::PastureArea)] = "250"; // above 100 %
    texts[At(ScenarioField::PoorNo)] = "-5";
    texts[At(ScenarioField::CattleFodder)] = "$FFFFFFFF";
    ScenarioParameters scenario{};
    ReadScenario(scenario, texts);
    EXPECT_EQ(scenario.PastureArea, 250);
    EXPECT_EQ(scenario.PoorNo, -5);
    EXPECT_EQ(scenario.CattleFodder, -1);
    EXPECT_EQ(scenario.CaprineFodder, 700);
    EXPECT_EQ(scenario.CommunityRents, 10);
}

// ---- All or nothing on a bad text ----------------------------------------

std::vector<ScenarioField> EveryField()
{
    std::vector<ScenarioField> fields;
    // Relies on the enumerators running from 0 without gaps up to ScenarioFieldCount - 1.
    for (std::size_t place = 0; place < ScenarioFieldCount; ++place) fields.push_back(static_cast<ScenarioField>(place));
    return fields;
}

class BadTextInField : public testing::TestWithParam<ScenarioField> {};

TEST_P(BadTextInField, LeavesRecordUnchangedAndNamesText)
{
    // Each of these is refused by the integer and the real reader alike, so the same list works
    // for HouseholdFloor; a text such as "1.5" would be valid there.
    for (const char* bad : {"", "7a", "1 .5"}) {
        SCOPED_TRACE(std::string("text '") + bad + "'");
        const std::string message = ReadFailure<ConversionError>(WithText(GetParam(), bad));
        // Looks for the quoted text alone, since the rest of the message differs between integer
        // and real fields.
        EXPECT_NE(message.find(std::string("'") + bad + "'"), std::string::npos) << message;
    }
}

// Also covers the BadTextInField test defined further down, because GoogleTest joins tests and
// rows when it starts up. The field's index serves as the test name.
INSTANTIATE_TEST_SUITE_P(EveryField, BadTextInField, testing::ValuesIn(EveryField()),
                         [](const testing::TestParamInfo<ScenarioField>& info) { return std::to_string(At(info.param)); });

// Two texts are bad, and the one in the earlier field, StockFertilityRate, must be the one
// reported.
TEST(ReadScenario, ReportsFirstBadTextInFieldOrder)
{
    ScenarioTexts texts = ApplyDefaults();
    texts[At(ScenarioField::StockFertilityRate)] = "first";
    texts[At(ScenarioField::BondiFarmRents)] = "second";
    EXPECT_EQ(ReadFailure<ConversionError>(texts), "'first' is not a valid integer value");
}

// The failure names the field of the first text that does not convert, so
// that the screen can lead the player to its box; earlier fields are good.
TEST_P(BadTextInField, NamesTheFirstBadField)
{
    ScenarioTexts texts = WithText(GetParam(), "bad");
    // Empties the later texts so that they would fail as well; the reported field must still be
    // the first one. For the last field the loop does nothing.
    for (std::size_t later = At(GetParam()) + 1; later < ScenarioFieldCount; ++later)
        texts[later] = "";
    ScenarioParameters scenario;
    try {
        ReadScenario(scenario, texts);
        ADD_FAILURE() << "no failure";
    } catch (const FieldConversionError& error) {
        // Compares indexes, so a failure prints two plain numbers.
        EXPECT_EQ(At(error.Field()), At(GetParam()));
    }
}

// ---- HouseholdFloor: real text rounded to float ---------------------------

struct FloorCase {
    const char* name;
    const char* text;
    float value;
};
void PrintTo(const FloorCase& row, std::ostream* os) { PrintText(row, os); }

class HouseholdFloorStored : public testing::TestWithParam<FloorCase> {};

// Reading stores the nearest float, ties to even: 16777217 lies halfway between 16777216 and
// 16777218 and becomes 16777216, while 16777219 goes up to 16777220.
TEST_P(HouseholdFloorStored, ExactFloat)
{
    ScenarioParameters scenario = DistinctRecord();
    ReadScenario(scenario, WithText(ScenarioField::HouseholdFloor, GetParam().text));
    // Bit patterns, so that -0 and 0 differ.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(scenario.HouseholdFloor), std::bit_cast<std::uint32_t>(GetParam().value))
        << scenario.HouseholdFloor;
    // The default 4400 in place of the distinct 11 shows that the other fields were stored along
    // with the floor.
    EXPECT_EQ(scenario.CattleFodder, 4400);
}

// 3.4028235e38 is a little above FLT_MAX but nearer to it than to 2^128, so it rounds down and is
// accepted. At the small end 1e-45 is more than half the smallest denormal and rounds up to it,
// while 1e-50 becomes 0.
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
void PrintTo(const OverflowCase& row, std::ostream* os) { PrintText(row, os); }

class HouseholdFloorOverflow : public testing::TestWithParam<OverflowCase> {};

// These texts are valid numbers, and even "1e4000" fits a long double; the failure comes from the
// step to float, so the type is OverflowError and not ConversionError.
TEST_P(HouseholdFloorOverflow, ThrowsOverflowAndLeavesRecord)
{
    // A bad text after the overflowing field is never looked at.
    ScenarioTexts texts = WithText(ScenarioField::HouseholdFloor, GetParam().text);
    texts[At(ScenarioField::CommunityTithes)] = "bad";
    EXPECT_EQ(ReadFailure<OverflowError>(texts), "Floating point overflow");
}

// The border is halfway between FLT_MAX and 2^128, about 3.40282357e38. At or above it the nearest
// float would be infinity, so "3.4028236e38" fails where "3.4028235e38" above is stored.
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

// CaprineFodder comes before HouseholdFloor, so its empty text is reported and the overflow in
// "1e39" does not come into play.
TEST(ReadScenario, BadTextBeforeOverflowReportsConversion)
{
    ScenarioTexts texts = WithText(ScenarioField::HouseholdFloor, "1e39");
    texts[At(ScenarioField::CaprineFodder)] = "";
    EXPECT_EQ(ReadFailure<ConversionError>(texts), "'' is not a valid integer value");
}

} // namespace
} // namespace havlo
