/*
 * Supplies the scenario's default texts and converts a full set of texts into ScenarioParameters.
 * Texts and fields meet through At(field), so the order of ScenarioField fixes each text's place.
 * ReadScenario sends every text through StrToInt or StrToFloat, builds a complete local copy and
 * only then overwrites the caller's scenario.
 */
#include "Scenario.h"

#include <cmath>
#include <iterator>

namespace havlo {

namespace {

// Halfway between FLT_MAX and 2^128, where rounding to nearest gives infinity;
// checked before the cast, which is undefined outside the float range.
constexpr long double FloatOverflowThreshold = 0x1p128L - 0x1p103L;

float ToHouseholdFloor(long double value)
{
    // The absolute value covers both signs. Values between FLT_MAX and the threshold pass and
    // round back to FLT_MAX.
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
    // Only the count is checked: a field named twice would leave another's text empty, which
    // ReadScenario refuses.
    static_assert(std::size(Defaults) == ScenarioFieldCount);
    ScenarioTexts texts;
    for (const DefaultText& given : Defaults)
        texts[At(given.field)] = given.text;
    return texts;
}

void ReadScenario(ScenarioParameters& scenario, const ScenarioTexts& texts)
{
    // Adds the field to a ConversionError, so that the caller can tell which text was refused. An
    // OverflowError comes from ToHouseholdFloor, outside this lambda, and carries no field.
    const auto converted = [&texts](ScenarioField field, auto convert) {
        try {
            return convert(texts[At(field)]);
        } catch (const ConversionError& error) {
            throw FieldConversionError(error, field);
        }
    };
    const auto integer = [&](ScenarioField field) { return converted(field, StrToInt); };
    // Braced initialisation evaluates in order, so the first failing text in
    // field order is the one reported and later ones are never looked at.
    const ScenarioParameters read{
        .CattleFodder = integer(ScenarioField::CattleFodder),
        .CaprineFodder = integer(ScenarioField::CaprineFodder),
        .StockFertilityRate = integer(ScenarioField::StockFertilityRate),
        .PastureArea = integer(ScenarioField::PastureArea),
        .PastureYield = integer(ScenarioField::PastureYield),
        .HouseholdFloor = ToHouseholdFloor(converted(ScenarioField::HouseholdFloor, StrToFloat)),
        .ChiefNo = integer(ScenarioField::ChiefNo),
        .ChiefFarmRents = integer(ScenarioField::ChiefFarmRents),
        .BondiNo = integer(ScenarioField::BondiNo),
        .BondiFarmRents = integer(ScenarioField::BondiFarmRents),
        .PoorNo = integer(ScenarioField::PoorNo),
        .CommunityTithes = integer(ScenarioField::CommunityTithes),
        .CommunityRents = integer(ScenarioField::CommunityRents),
    };
    // Reached only when nothing has thrown, so a refused text leaves the caller's earlier figures
    // whole rather than half replaced.
    scenario = read;
}

} // namespace havlo
