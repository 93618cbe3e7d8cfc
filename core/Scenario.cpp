#include "Scenario.h"

#include <cmath>
#include <iterator>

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
    struct DefaultText {
        ScenarioField field;
        const char* text;
    };
    static constexpr DefaultText Defaults[] = {
        {ScenarioField::CattleFodder, "4400"}, {ScenarioField::CaprineFodder, "700"},
        {ScenarioField::StockFertilityRate, "75"}, {ScenarioField::PastureArea, "100"},
        {ScenarioField::PastureYield, "100"}, {ScenarioField::HouseholdFloor, "1.5"},
        {ScenarioField::ChiefNo, "1"}, {ScenarioField::ChiefFarmRents, "40"},
        {ScenarioField::BondiNo, "9"}, {ScenarioField::BondiFarmRents, "60"},
        {ScenarioField::PoorNo, "15"}, {ScenarioField::CommunityTithes, "10"},
        {ScenarioField::CommunityRents, "10"},
    };
    static_assert(std::size(Defaults) == ScenarioFieldCount);
    ScenarioTexts texts;
    for (const DefaultText& given : Defaults)
        texts[At(given.field)] = given.text;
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
