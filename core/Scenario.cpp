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
    return {"4400", "700", "75", "100", "100", "1.5", "1", "40", "9", "60", "15", "10", "10"};
}

void ReadScenario(ScenarioParameters& scenario, const ScenarioTexts& texts)
{
    // Braced initialisation evaluates in order, so the first failing text in
    // field order is the one reported and later ones are never looked at.
    const ScenarioParameters converted{
        StrToInt(texts[0]),
        StrToInt(texts[1]),
        StrToInt(texts[2]),
        StrToInt(texts[3]),
        StrToInt(texts[4]),
        ToHouseholdFloor(StrToFloat(texts[5])),
        StrToInt(texts[6]),
        StrToInt(texts[7]),
        StrToInt(texts[8]),
        StrToInt(texts[9]),
        StrToInt(texts[10]),
        StrToInt(texts[11]),
        StrToInt(texts[12]),
    };
    scenario = converted;
}

} // namespace havlo
