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
// feeds the herd into the fodder requirement and returns the date text.
std::string AdvanceYear(BishopHousehold& household, const ScenarioParameters& scenario,
                        FodderRequirement& fodder);

// The texts of BishopStockTexts, each at its place: texts[At(StockText::FertilityRate)].
enum class StockText : std::size_t { CattleLine, CaprineLine, FertilityRate, CattleFodder, CaprineFodder };
constexpr std::size_t At(StockText text) { return static_cast<std::size_t>(text); }
inline constexpr std::size_t StockTextCount = At(StockText::CaprineFodder) + 1;

// Cattle line, sheep-and-goats line, fertility rate, cattle and caprine fodder.
std::array<std::string, StockTextCount> BishopStockTexts(const BishopHousehold& household);

// "Your herd needs N kg of fodder a year", N the exact whole need from the
// record's operands (not its rounded TotalNeed); empty before the first advance.
std::string HerdFodderText(const BishopHousehold& household, const FodderRequirement& fodder);

} // namespace havlo
