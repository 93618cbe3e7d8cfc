#include "Scenario.h"

#include <cmath>

namespace havlo {

namespace {

// Halfway between FLT_MAX (2^128 - 2^104) and 2^128: from here on, rounding
// to nearest would give infinity. Checked before the cast, which is undefined
// for values outside the float range.
constexpr long double FloatOverflowThreshold = 0x1p128L - 0x1p103L;

float ToHouseholdFloor(long double value)
{
    if (std::fabs(value) >= FloatOverflowThreshold) throw OverflowError("Floating point overflow");
    return static_cast<float>(value);
}

} // namespace

ScenarioTexts ApplyDefaults()
{
    ScenarioTexts texts;
    texts[At(ScenarioField::CattleFodder)] = "4400";
    texts[At(ScenarioField::CaprineFodder)] = "700";
    texts[At(ScenarioField::StockFertilityRate)] = "75";
    texts[At(ScenarioField::PastureArea)] = "100";
    texts[At(ScenarioField::PastureYield)] = "100";
    texts[At(ScenarioField::HouseholdFloor)] = "1.5";
    texts[At(ScenarioField::ChiefNo)] = "1";
    texts[At(ScenarioField::ChiefFarmRents)] = "40";
    texts[At(ScenarioField::BondiNo)] = "9";
    texts[At(ScenarioField::BondiFarmRents)] = "60";
    texts[At(ScenarioField::PoorNo)] = "15";
    texts[At(ScenarioField::CommunityTithes)] = "10";
    texts[At(ScenarioField::CommunityRents)] = "10";
    return texts;
}

void ReadScenario(ScenarioParameters& scenario, const ScenarioTexts& texts)
{
    const auto text = [&texts](ScenarioField field) -> const std::string& { return texts[At(field)]; };
    // Braced initialisation evaluates in order, so the first failing text in
    // field order is the one reported and later ones are never looked at.
    const ScenarioParameters converted{
        .CattleFodder = StrToInt(text(ScenarioField::CattleFodder)),
        .CaprineFodder = StrToInt(text(ScenarioField::CaprineFodder)),
        .StockFertilityRate = StrToInt(text(ScenarioField::StockFertilityRate)),
        .PastureArea = StrToInt(text(ScenarioField::PastureArea)),
        .PastureYield = StrToInt(text(ScenarioField::PastureYield)),
        .HouseholdFloor = ToHouseholdFloor(StrToFloat(text(ScenarioField::HouseholdFloor))),
        .ChiefNo = StrToInt(text(ScenarioField::ChiefNo)),
        .ChiefFarmRents = StrToInt(text(ScenarioField::ChiefFarmRents)),
        .BondiNo = StrToInt(text(ScenarioField::BondiNo)),
        .BondiFarmRents = StrToInt(text(ScenarioField::BondiFarmRents)),
        .PoorNo = StrToInt(text(ScenarioField::PoorNo)),
        .CommunityTithes = StrToInt(text(ScenarioField::CommunityTithes)),
        .CommunityRents = StrToInt(text(ScenarioField::CommunityRents)),
    };
    scenario = converted;
}

} // namespace havlo
