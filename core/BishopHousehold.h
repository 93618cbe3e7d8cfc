#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Scenario.h"

namespace havlo {

struct BishopHousehold {
    std::int32_t Year = 1050;
    bool FirstAdvance = true;
    std::int32_t Cattle = 121;
    std::int32_t Caprines = 50;
    ScenarioParameters Working{};
};

// Two operand pairs (head, kg/year per head) and their yearly needs in kg.
struct FodderRequirement {
    std::int32_t Cattle = 0;
    std::int32_t CattleFodder = 0;
    std::int32_t Caprines = 0;
    std::int32_t CaprineFodder = 0;
    float CattleNeed = 0.0f;
    float CaprineNeed = 0.0f;
    float TotalNeed = 0.0f;
};

void RecomputeFodder(FodderRequirement& fodder);

// One year on: takes the household's copy of the scenario at the first call,
// feeds the herd into the fodder requirement and returns the new year.
std::int32_t AdvanceYear(BishopHousehold& household, const ScenarioParameters& scenario,
                        FodderRequirement& fodder);

// The figures of BishopStockTexts, each at its place: texts[At(StockText::FertilityRate)].
enum class StockText : std::size_t { Cattle, Caprines, FertilityRate, CattleFodder, CaprineFodder };
constexpr std::size_t At(StockText text) { return static_cast<std::size_t>(text); }
inline constexpr std::size_t StockTextCount = At(StockText::CaprineFodder) + 1;

// The figures the bishop's stock window shows; the words and the percent sign
// around them are the window's, in the player's language.
std::array<std::string, StockTextCount> BishopStockTexts(const BishopHousehold& household);

// The N of "Your herd needs N kg of fodder a year": the exact need from the
// record's operands (not its TotalNeed); empty before the first advance.
std::string HerdFodderNeed(const BishopHousehold& household, const FodderRequirement& fodder);

} // namespace havlo
