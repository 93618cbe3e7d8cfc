#include "BishopHousehold.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace havlo {

namespace {

// The product of two int32 operands of which only the low 32 bits count,
// read back as signed (the conversion from uint32_t is modular in C++20).
float Low32Product(std::int32_t a, std::int32_t b)
{
    const std::uint32_t product = static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b);
    return static_cast<float>(static_cast<std::int32_t>(product));
}

} // namespace

void RecomputeFodder(FodderRequirement& fodder)
{
    fodder.CattleNeed = Low32Product(fodder.Cattle, fodder.CattleFodder);
    fodder.CaprineNeed = Low32Product(fodder.Caprines, fodder.CaprineFodder);
    fodder.TotalNeed = static_cast<float>(fodder.CattleNeed + fodder.CaprineNeed);
}

std::int32_t AdvanceYear(BishopHousehold& household, const ScenarioParameters& scenario,
                        FodderRequirement& fodder)
{
    if (household.FirstAdvance) {
        household.FirstAdvance = false;
        household.Working = scenario;
    }
    // The year never goes back: it stops at the largest rather than wrap round.
    if (household.Year < std::numeric_limits<std::int32_t>::max()) ++household.Year;

    fodder.Cattle = household.Cattle;
    fodder.CattleFodder = household.Working.CattleFodder;
    fodder.Caprines = household.Caprines;
    fodder.CaprineFodder = household.Working.CaprineFodder;
    RecomputeFodder(fodder);
    return household.Year;
}

std::array<std::string, StockTextCount> BishopStockTexts(const BishopHousehold& household)
{
    return {
        IntToStr(household.Cattle),
        IntToStr(household.Caprines),
        IntToStr(household.Working.StockFertilityRate),
        IntToStr(household.Working.CattleFodder),
        IntToStr(household.Working.CaprineFodder),
    };
}

std::string HerdFodderNeed(const BishopHousehold& household, const FodderRequirement& fodder)
{
    if (household.FirstAdvance) return {};
    // Each product lies in [-2^62 + 2^31, 2^62], so the sum lies in
    // [-2^63 + 2^32, 2^63]: the unsigned sum is exact modulo 2^64, and above
    // 2^63 it can only be a negative one.
    const std::uint64_t sum = static_cast<std::uint64_t>(std::int64_t{fodder.Cattle} * fodder.CattleFodder) +
                              static_cast<std::uint64_t>(std::int64_t{fodder.Caprines} * fodder.CaprineFodder);
    constexpr std::uint64_t LargestSum = std::uint64_t{1} << 63;
    const bool negative = sum > LargestSum;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, negative ? 0 - sum : sum);
    return std::string(negative ? "-" : "") + std::string(buffer, result.ptr);
}

} // namespace havlo
