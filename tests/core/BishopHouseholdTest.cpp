/*
 * Checks the yearly step of the bishop's household and the fodder figures that come with it.
 * Default texts pass through ReadScenario into a ScenarioParameters; the first AdvanceYear takes
 * that record into household.Working, and each step in these tests moves the year on and fills the
 * FodderRequirement. BishopStockTexts and HerdFodderNeed then turn the results into display texts.
 * The FirstAdvance flag links these parts, since the herd line stays empty while it is set. A
 * table of edge cases drives RecomputeFodder and HerdFodderNeed directly, without a yearly step.
 */
#include "BishopHousehold.h"
#include "TableRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace havlo {
namespace {

// Goes through the default texts rather than literal numbers, so the tests that use it also depend
// on ReadScenario converting them.
ScenarioParameters DefaultScenario()
{
    ScenarioParameters scenario;
    ReadScenario(scenario, ApplyDefaults());
    return scenario;
}

using StockTexts = std::array<std::string, 5>;

// A new household already has its herd of 121 and 50, but the three working figures read 0 until
// the first advance copies the scenario. Later advances leave herd and figures as they are, so one
// expected set serves all three years.
TEST(BishopYearCycle, ThreeAdvancesFromDefaults)
{
    BishopHousehold household;
    FodderRequirement fodder;
    const ScenarioParameters scenario = DefaultScenario();

    EXPECT_EQ(BishopStockTexts(household),
              (StockTexts{"121", "50", "0", "0", "0"}));
    EXPECT_EQ(HerdFodderNeed(household, fodder), "");

    const StockTexts afterFirst{"121", "50", "75", "4400", "700"};
    for (const int year : {1051, 1052, 1053}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(AdvanceYear(household, scenario, fodder), year);
        EXPECT_EQ(household.Year, year);
        EXPECT_FALSE(household.FirstAdvance);
        EXPECT_EQ(household.Working, scenario);
        EXPECT_EQ(BishopStockTexts(household), afterFirst);
        EXPECT_EQ(fodder.Cattle, 121);
        EXPECT_EQ(fodder.CattleFodder, 4400);
        EXPECT_EQ(fodder.Caprines, 50);
        EXPECT_EQ(fodder.CaprineFodder, 700);
        // 121 * 4400 = 532400 and 50 * 700 = 35000, together 567400. Whole numbers up to 2^24 fit
        // a float exactly, so the comparison needs no tolerance.
        EXPECT_EQ(fodder.CattleNeed, 532400.0f);
        EXPECT_EQ(fodder.CaprineNeed, 35000.0f);
        EXPECT_EQ(fodder.TotalNeed, 567400.0f);
        EXPECT_EQ(HerdFodderNeed(household, fodder), "567400");
    }
}

TEST(BishopYearCycle, ScenarioIsCopiedOnlyAtFirstAdvance)
{
    BishopHousehold household;
    FodderRequirement fodder;
    ScenarioParameters scenario = DefaultScenario();
    (void)AdvanceYear(household, scenario, fodder);

    // If the second advance took these texts in, the need would be 121 * 1 + 50 * 2 = 221 instead
    // of 567400.
    ScenarioTexts changed = ApplyDefaults();
    changed[At(ScenarioField::CattleFodder)] = "1";
    changed[At(ScenarioField::CaprineFodder)] = "2";
    changed[At(ScenarioField::StockFertilityRate)] = "3";
    ReadScenario(scenario, changed);
    (void)AdvanceYear(household, scenario, fodder);

    EXPECT_EQ(household.Working, DefaultScenario());
    EXPECT_EQ(BishopStockTexts(household),
              (StockTexts{"121", "50", "75", "4400", "700"}));
    EXPECT_EQ(fodder.TotalNeed, 567400.0f);
}

// Sets the fields by hand to five different values, so a swap in the order cattle, caprines,
// fertility rate, cattle fodder, caprine fodder would show.
TEST(BishopYearCycle, StockTextsShowNegativeValues)
{
    BishopHousehold household;
    household.Cattle = -3;
    household.Caprines = Int32Min;
    household.Working.StockFertilityRate = -75;
    household.Working.CattleFodder = Int32Max;
    household.Working.CaprineFodder = -1;
    EXPECT_EQ(BishopStockTexts(household),
              (StockTexts{"-3", "-2147483648", "-75", "2147483647", "-1"}));
}

TEST(BishopYearCycle, YearStopsAtLargest)
{
    BishopHousehold household;
    household.Year = Int32Max - 1;
    FodderRequirement fodder;
    const ScenarioParameters scenario{};
    // The first pass reaches Int32Max and the other two must stay there; one more increment would
    // overflow a signed integer, which is undefined in C++.
    for (int advance = 0; advance < 3; ++advance) {
        SCOPED_TRACE(advance);
        EXPECT_EQ(AdvanceYear(household, scenario, fodder), Int32Max);
        EXPECT_EQ(household.Year, Int32Max);
    }
}

// ---- Fodder requirement --------------------------------------------------

// The record keeps the low 32 bits of each product as a float and a float
// sum; the herd line shows the exact whole need from the same operands.
struct FodderCase {
    const char* name;
    std::int32_t cattle, cattleFodder, caprines, caprineFodder;
    float cattleNeed, caprineNeed, totalNeed;
    // Kept as text because the exact need can be larger than an int64 holds, as in the LargestNeed
    // row.
    const char* herdText;
};
// GoogleTest finds this overload through the row's namespace and uses it in failure messages;
// without it the row would be dumped as raw bytes.
void PrintTo(const FodderCase& row, std::ostream* os) { *os << row.name; }

class FodderProducts : public testing::TestWithParam<FodderCase> {};

TEST_P(FodderProducts, RecordKeepsLow32BitsHerdLineShowsExactNeed)
{
    const FodderCase& row = GetParam();
    // The 9s play the part of old results: no row expects 9, so a need that RecomputeFodder did
    // not write would show.
    FodderRequirement fodder{row.cattle, row.cattleFodder, row.caprines, row.caprineFodder, 9.0f, 9.0f, 9.0f};
    RecomputeFodder(fodder);
    EXPECT_EQ(fodder.CattleNeed, row.cattleNeed);
    EXPECT_EQ(fodder.CaprineNeed, row.caprineNeed);
    EXPECT_EQ(fodder.TotalNeed, row.totalNeed);
    EXPECT_EQ(fodder.Cattle, row.cattle);
    EXPECT_EQ(fodder.CaprineFodder, row.caprineFodder);

    BishopHousehold advanced;
    // Opens the herd line without calling AdvanceYear, which would put the household's own herd in
    // place of the row's operands.
    advanced.FirstAdvance = false;
    EXPECT_EQ(HerdFodderNeed(advanced, fodder), row.herdText);
}

// The float columns read the low 32 bits as a signed number: 46341 * 46341 = 2147488281, less
// 2^32, gives -2147479015, while the herd text keeps 2147488281. In MinTimesMinusOne the exact
// products 2^31 and -2^31 cancel to 0, yet both wrap to -2^31 and the record's sum is -2^32.
INSTANTIATE_TEST_SUITE_P(
    Rows, FodderProducts,
    testing::Values(
        FodderCase{.name = "Zero", .cattle = 0, .cattleFodder = 0, .caprines = 0, .caprineFodder = 0,
                   .cattleNeed = 0.0f, .caprineNeed = 0.0f, .totalNeed = 0.0f, .herdText = "0"},
        FodderCase{.name = "Defaults", .cattle = 121, .cattleFodder = 4400, .caprines = 50, .caprineFodder = 700,
                   .cattleNeed = 532400.0f, .caprineNeed = 35000.0f, .totalNeed = 567400.0f, .herdText = "567400"},
        FodderCase{.name = "Negative", .cattle = -3, .cattleFodder = 7, .caprines = 4, .caprineFodder = -5,
                   .cattleNeed = -21.0f, .caprineNeed = -20.0f, .totalNeed = -41.0f, .herdText = "-41"},
        // 121 * 2147483647 = 259845521287, whose low 32 bits are 2147483527.
        FodderCase{.name = "ProductBeyond32Bits", .cattle = 121, .cattleFodder = Int32Max, .caprines = 50,
                   .caprineFodder = 700, .cattleNeed = 2147483520.0f, .caprineNeed = 35000.0f,
                   .totalNeed = 2147518464.0f, .herdText = "259845556287"},
        FodderCase{.name = "NegativeBeyond32Bits", .cattle = 121, .cattleFodder = Int32Min, .caprines = 50,
                   .caprineFodder = 700, .cattleNeed = -2147483648.0f, .caprineNeed = 35000.0f,
                   .totalNeed = -2147448704.0f, .herdText = "-259845486408"},
        FodderCase{.name = "WrapsToZero", .cattle = 65536, .cattleFodder = 65536, .caprines = 1, .caprineFodder = 1,
                   .cattleNeed = 0.0f, .caprineNeed = 1.0f, .totalNeed = 1.0f, .herdText = "4294967297"},
        FodderCase{.name = "WrapsNegative", .cattle = 46341, .cattleFodder = 46341, .caprines = 0, .caprineFodder = 5,
                   .cattleNeed = -2147479015.0f, .caprineNeed = 0.0f, .totalNeed = -2147479015.0f,
                   .herdText = "2147488281"},
        FodderCase{.name = "MinTimesMinusOne", .cattle = Int32Min, .cattleFodder = -1, .caprines = Int32Min,
                   .caprineFodder = 1, .cattleNeed = -2147483648.0f, .caprineNeed = -2147483648.0f,
                   .totalNeed = -4294967296.0f, .herdText = "0"},
        // 2^62 twice: the one sum beyond the int64 range.
        FodderCase{.name = "LargestNeed", .cattle = Int32Min, .cattleFodder = Int32Min, .caprines = Int32Min,
                   .caprineFodder = Int32Min, .cattleNeed = 0.0f, .caprineNeed = 0.0f, .totalNeed = 0.0f,
                   .herdText = "9223372036854775808"},
        FodderCase{.name = "SmallestNeed", .cattle = Int32Max, .cattleFodder = Int32Min, .caprines = Int32Min,
                   .caprineFodder = Int32Max, .cattleNeed = -2147483648.0f, .caprineNeed = -2147483648.0f,
                   .totalNeed = -4294967296.0f, .herdText = "-9223372032559808512"},
        FodderCase{.name = "FloatRoundsProduct", .cattle = 16777217, .cattleFodder = 1, .caprines = 0,
                   .caprineFodder = 0, .cattleNeed = 16777216.0f, .caprineNeed = 0.0f, .totalNeed = 16777216.0f,
                   .herdText = "16777217"},
        FodderCase{.name = "FloatRoundsSum", .cattle = 16777216, .cattleFodder = 1, .caprines = 1, .caprineFodder = 1,
                   .cattleNeed = 16777216.0f, .caprineNeed = 1.0f, .totalNeed = 16777216.0f,
                   .herdText = "16777217"}),
    RowName<FodderCase>);

TEST(HerdFodderNeed, EmptyBeforeFirstAdvanceWhateverTheFodder)
{
    const BishopHousehold household;
    // These operands would give 1 * 2 + 3 * 4 = 14, so the empty text comes from the household not
    // having advanced and not from a zero need.
    const FodderRequirement fodder{1, 2, 3, 4, 2.0f, 12.0f, 14.0f};
    EXPECT_EQ(HerdFodderNeed(household, fodder), "");
}

} // namespace
} // namespace havlo
