#include "BishopHousehold.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace havlo {
namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

ScenarioParameters DefaultScenario()
{
    ScenarioParameters scenario;
    ReadScenario(scenario, ApplyDefaults());
    return scenario;
}

using StockTexts = std::array<std::string, 5>;

TEST(BishopYearCycle, ThreeAdvancesFromDefaults)
{
    BishopHousehold household;
    FodderRequirement fodder;
    const ScenarioParameters scenario = DefaultScenario();

    EXPECT_EQ(BishopStockTexts(household),
              (StockTexts{"121    Cattle", "50    Sheep and Goats", "0%", "0", "0"}));
    EXPECT_EQ(HerdFodderText(household, fodder), "");

    const StockTexts afterFirst{"121    Cattle", "50    Sheep and Goats", "75%", "4400", "700"};
    for (const int year : {1051, 1052, 1053}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(AdvanceYear(household, scenario, fodder), "The date is " + std::to_string(year));
        EXPECT_EQ(household.Year, year);
        EXPECT_FALSE(household.FirstAdvance);
        EXPECT_EQ(household.Working, scenario);
        EXPECT_EQ(BishopStockTexts(household), afterFirst);
        EXPECT_EQ(fodder.Cattle, 121);
        EXPECT_EQ(fodder.CattleFodder, 4400);
        EXPECT_EQ(fodder.Caprines, 50);
        EXPECT_EQ(fodder.CaprineFodder, 700);
        EXPECT_EQ(fodder.CattleNeed, 532400.0f);
        EXPECT_EQ(fodder.CaprineNeed, 35000.0f);
        EXPECT_EQ(fodder.TotalNeed, 567400.0f);
        EXPECT_EQ(HerdFodderText(household, fodder), "Your herd needs 567400 kg of fodder a year");
    }
}

TEST(BishopYearCycle, ScenarioIsCopiedOnlyAtFirstAdvance)
{
    BishopHousehold household;
    FodderRequirement fodder;
    ScenarioParameters scenario = DefaultScenario();
    (void)AdvanceYear(household, scenario, fodder);

    ScenarioTexts changed = ApplyDefaults();
    changed[0] = "1";
    changed[1] = "2";
    changed[2] = "3";
    ReadScenario(scenario, changed);
    (void)AdvanceYear(household, scenario, fodder);

    EXPECT_EQ(household.Working, DefaultScenario());
    EXPECT_EQ(BishopStockTexts(household)[2], "75%");
    EXPECT_EQ(BishopStockTexts(household)[3], "4400");
    EXPECT_EQ(BishopStockTexts(household)[4], "700");
    EXPECT_EQ(fodder.TotalNeed, 567400.0f);
}

TEST(BishopYearCycle, StockTextsShowNegativeValues)
{
    BishopHousehold household;
    household.Cattle = -3;
    household.Caprines = Int32Min;
    household.Working.StockFertilityRate = -75;
    household.Working.CattleFodder = Int32Max;
    household.Working.CaprineFodder = -1;
    EXPECT_EQ(BishopStockTexts(household),
              (StockTexts{"-3    Cattle", "-2147483648    Sheep and Goats", "-75%", "2147483647", "-1"}));
}

TEST(BishopYearCycle, YearStopsAtLargest)
{
    BishopHousehold household;
    household.Year = Int32Max - 1;
    FodderRequirement fodder;
    const ScenarioParameters scenario{};
    for (int advance = 0; advance < 3; ++advance) {
        SCOPED_TRACE(advance);
        EXPECT_EQ(AdvanceYear(household, scenario, fodder), "The date is 2147483647");
        EXPECT_EQ(household.Year, Int32Max);
    }
}

// ---- Fodder requirement --------------------------------------------------

struct FodderCase {
    const char* name;
    std::int32_t cattle, cattleFodder, caprines, caprineFodder;
    float cattleNeed, caprineNeed, totalNeed;
    const char* herdText;
};
void PrintTo(const FodderCase& row, std::ostream* os) { *os << row.name; }

class FodderProducts : public testing::TestWithParam<FodderCase> {};

TEST_P(FodderProducts, Low32BitsAsFloat)
{
    const FodderCase& row = GetParam();
    FodderRequirement fodder{row.cattle, row.cattleFodder, row.caprines, row.caprineFodder, 9.0f, 9.0f, 9.0f};
    RecomputeFodder(fodder);
    EXPECT_EQ(fodder.CattleNeed, row.cattleNeed);
    EXPECT_EQ(fodder.CaprineNeed, row.caprineNeed);
    EXPECT_EQ(fodder.TotalNeed, row.totalNeed);
    EXPECT_EQ(fodder.Cattle, row.cattle);
    EXPECT_EQ(fodder.CaprineFodder, row.caprineFodder);

    BishopHousehold advanced;
    advanced.FirstAdvance = false;
    EXPECT_EQ(HerdFodderText(advanced, fodder), std::string("Your herd needs ") + row.herdText + " kg of fodder a year");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FodderProducts,
    testing::Values(FodderCase{"Zero", 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, "0"},
                    FodderCase{"Defaults", 121, 4400, 50, 700, 532400.0f, 35000.0f, 567400.0f, "567400"},
                    FodderCase{"Negative", -3, 7, 4, -5, -21.0f, -20.0f, -41.0f, "-41"},
                    FodderCase{"WrapsToZero", 65536, 65536, 1, 1, 0.0f, 1.0f, 1.0f, "1"},
                    FodderCase{"WrapsNegative", 46341, 46341, 0, 5, -2147479015.0f, 0.0f, -2147479015.0f, "-2147479040"},
                    FodderCase{"MinTimesMinusOne", Int32Min, -1, Int32Min, 1, -2147483648.0f, -2147483648.0f,
                               -4294967296.0f, "-4294967296"},
                    FodderCase{"FloatRoundsProduct", 16777217, 1, 0, 0, 16777216.0f, 0.0f, 16777216.0f, "16777216"},
                    FodderCase{"FloatRoundsSum", 16777216, 1, 1, 1, 16777216.0f, 1.0f, 16777216.0f, "16777216"}),
    [](const testing::TestParamInfo<FodderCase>& info) { return std::string(info.param.name); });

TEST(HerdFodderText, EmptyBeforeFirstAdvanceWhateverTheFodder)
{
    const BishopHousehold household;
    const FodderRequirement fodder{1, 2, 3, 4, 2.0f, 12.0f, 14.0f};
    EXPECT_EQ(HerdFodderText(household, fodder), "");
}

} // namespace
} // namespace havlo
