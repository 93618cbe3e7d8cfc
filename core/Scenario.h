#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "NumberText.h"

namespace havlo {

// The real text for HouseholdFloor converted but does not fit a float.
class OverflowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The thirteen key variables of the farm model, in the order in which they are
// converted and copied.
struct ScenarioParameters {
    std::int32_t CattleFodder = 0;
    std::int32_t CaprineFodder = 0;
    std::int32_t StockFertilityRate = 0;
    std::int32_t PastureArea = 0;
    std::int32_t PastureYield = 0;
    float HouseholdFloor = 0.0f;
    std::int32_t ChiefNo = 0;
    std::int32_t ChiefFarmRents = 0;
    std::int32_t BondiNo = 0;
    std::int32_t BondiFarmRents = 0;
    std::int32_t PoorNo = 0;
    std::int32_t CommunityTithes = 0;
    std::int32_t CommunityRents = 0;

    bool operator==(const ScenarioParameters&) const = default;
};

// The fields by name, in the same order; a text of ScenarioTexts stands at
// its field's place: texts[At(ScenarioField::PoorNo)].
enum class ScenarioField : std::size_t {
    CattleFodder,
    CaprineFodder,
    StockFertilityRate,
    PastureArea,
    PastureYield,
    HouseholdFloor,
    ChiefNo,
    ChiefFarmRents,
    BondiNo,
    BondiFarmRents,
    PoorNo,
    CommunityTithes,
    CommunityRents,
};
constexpr std::size_t At(ScenarioField field) { return static_cast<std::size_t>(field); }

inline constexpr std::size_t ScenarioFieldCount = At(ScenarioField::CommunityRents) + 1;
using ScenarioTexts = std::array<std::string, ScenarioFieldCount>;

// A text of the scenario that does not convert, with the field it stands for.
class FieldConversionError : public ConversionError {
public:
    FieldConversionError(const ConversionError& error, ScenarioField field) : ConversionError(error), field_(field) {}
    ScenarioField Field() const { return field_; }

private:
    ScenarioField field_;
};

ScenarioTexts ApplyDefaults();

// Converts the thirteen texts in field order and stores them only when all of
// them convert; on FieldConversionError (the first) or OverflowError, nothing.
void ReadScenario(ScenarioParameters& scenario, const ScenarioTexts& texts);

} // namespace havlo
