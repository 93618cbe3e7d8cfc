// Feeds thirteen texts (the input split at '\n'; missing ones take their
// default) to ReadScenario and checks that it stores all of them or nothing,
// and that what it stores and reports matches converting field by field.
#include "NumberText.h"
#include "Reference.h"
#include "Scenario.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Stored means that the call returned; the other two name the exception that ended it.
enum class Outcome { Stored, Conversion, Overflow };

// The twelve integers lie side by side without padding, so one memcmp covers them. The floor is
// kept as its bit pattern because == on floats would take -0.0 and 0.0 for equal.
struct FieldBits {
    std::int32_t ints[12];
    std::uint32_t floor;
};

FieldBits Bits(const havlo::ScenarioParameters& s)
{
    // HouseholdFloor is taken out of its place in the middle, so this is not the field order; a
    // new field must be added here too, or SameBits would not notice a change in it.
    return {{s.CattleFodder, s.CaprineFodder, s.StockFertilityRate, s.PastureArea, s.PastureYield, s.ChiefNo,
             s.ChiefFarmRents, s.BondiNo, s.BondiFarmRents, s.PoorNo, s.CommunityTithes, s.CommunityRents},
            std::bit_cast<std::uint32_t>(s.HouseholdFloor)};
}

bool SameBits(const havlo::ScenarioParameters& a, const havlo::ScenarioParameters& b)
{
    const FieldBits x = Bits(a);
    const FieldBits y = Bits(b);
    return std::memcmp(x.ints, y.ints, sizeof x.ints) == 0 && x.floor == y.floor;
}

// The float nearest to `value` (ties to even), checked through the midpoints
// between neighbouring floats, which are exact in long double.
bool IsNearestFloat(long double value, float stored)
{
    if (!std::isfinite(stored)) return false;
    const float up = std::nextafter(stored, INFINITY);
    const float down = std::nextafter(stored, -INFINITY);
    const bool even = (std::bit_cast<std::uint32_t>(stored) & 1u) == 0;
    // Above the largest float, 2^128 - 2^104, nextafter gives infinity, which has no usable
    // midpoint. The next step would be 2^128, so the midpoint is 2^128 - 2^103.
    const long double upper = std::isinf(up) ? 0x1p128L - 0x1p103L : (static_cast<long double>(stored) + up) / 2;
    const long double lower = std::isinf(down) ? -(0x1p128L - 0x1p103L) : (static_cast<long double>(stored) + down) / 2;
    // A value on a midpoint belongs to the neighbour whose last bit is 0: 16777217 lies between
    // 16777216 and 16777218 and must be stored as 16777216.
    if (value > upper || (value == upper && !even)) return false;
    if (value < lower || (value == lower && !even)) return false;
    // The comparisons above cannot tell the two zeros apart, so the sign is checked separately; a
    // text of "-0" must leave -0.0.
    return std::signbit(value) == std::signbit(stored);
}

// The integer field that the text of `field` converts into; null for the floor.
std::int32_t* IntField(havlo::ScenarioParameters& record, havlo::ScenarioField field)
{
    using havlo::ScenarioField;
    switch (field) {
    case ScenarioField::CattleFodder: return &record.CattleFodder;
    case ScenarioField::CaprineFodder: return &record.CaprineFodder;
    case ScenarioField::StockFertilityRate: return &record.StockFertilityRate;
    case ScenarioField::PastureArea: return &record.PastureArea;
    case ScenarioField::PastureYield: return &record.PastureYield;
    case ScenarioField::HouseholdFloor: return nullptr;
    case ScenarioField::ChiefNo: return &record.ChiefNo;
    case ScenarioField::ChiefFarmRents: return &record.ChiefFarmRents;
    case ScenarioField::BondiNo: return &record.BondiNo;
    case ScenarioField::BondiFarmRents: return &record.BondiFarmRents;
    case ScenarioField::PoorNo: return &record.PoorNo;
    case ScenarioField::CommunityTithes: return &record.CommunityTithes;
    case ScenarioField::CommunityRents: return &record.CommunityRents;
    }
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    havlo::ScenarioTexts texts = havlo::ApplyDefaults();
    std::size_t start = 0;
    // With <=, a text that ends in '\n' still yields an empty last one: "5\n" sets the first two
    // texts to "5" and "" and leaves eleven defaults. Anything after the thirteenth text is
    // ignored.
    for (std::size_t place = 0; place < havlo::ScenarioFieldCount && start <= input.size(); ++place) {
        // Without a further '\n', find gives npos and min cuts it to the input's size; start then
        // passes the size and ends the loop.
        const std::size_t end = std::min(input.find('\n', start), input.size());
        texts[place] = std::string(input.substr(start, end - start));
        start = end + 1;
    }

    // Expected outcome, field by field in order; the first failure wins.
    havlo::ScenarioParameters expected{};
    Outcome expectedOutcome = Outcome::Stored;
    std::string expectedMessage;
    for (std::size_t place = 0; place < havlo::ScenarioFieldCount && expectedOutcome == Outcome::Stored; ++place) {
        const auto field = static_cast<havlo::ScenarioField>(place);
        const std::string& text = texts[havlo::At(field)];
        try {
            if (std::int32_t* const target = IntField(expected, field)) {
                *target = havlo::StrToInt(text);
                continue;
            }
            const long double value = havlo::StrToFloat(text);
            // From this midpoint upwards, rounding to float would reach 2^128, the tie included,
            // since the largest float has an odd last bit. Anything smaller still rounds to a
            // finite float.
            if (std::fabs(value) >= 0x1p128L - 0x1p103L) {
                expectedOutcome = Outcome::Overflow;
                expectedMessage = "Floating point overflow";
            } else {
                expected.HouseholdFloor = static_cast<float>(value);
                if (!IsNearestFloat(value, expected.HouseholdFloor)) __builtin_trap();
            }
        } catch (const havlo::ConversionError& error) {
            expectedOutcome = Outcome::Conversion;
            expectedMessage = error.what();
        }
    }

    // The values are distinct and none is a plain zero, so a field that is overwritten, cleared or
    // swapped by a failed call shows up in SameBits.
    const havlo::ScenarioParameters before{.CattleFodder = 7, .CaprineFodder = -7, .StockFertilityRate = 1,
                                           .PastureArea = 2, .PastureYield = 3, .HouseholdFloor = -0.0f,
                                           .ChiefNo = 4, .ChiefFarmRents = 5, .BondiNo = 6, .BondiFarmRents = 8,
                                           .PoorNo = 9, .CommunityTithes = 10, .CommunityRents = 11};
    havlo::ScenarioParameters record = before;
    Outcome outcome = Outcome::Stored;
    std::string message;
    try {
        havlo::ReadScenario(record, texts);
    } catch (const havlo::ConversionError& error) {
        outcome = Outcome::Conversion;
        message = error.what();
    } catch (const havlo::OverflowError& error) {
        outcome = Outcome::Overflow;
        message = error.what();
    }
    if (outcome != expectedOutcome || message != expectedMessage) __builtin_trap();
    // After a failure `expected` may be partly filled, so the comparison is with `before`: texts
    // that converted ahead of the bad one must leave no trace.
    if (!SameBits(record, outcome == Outcome::Stored ? expected : before)) __builtin_trap();
    return 0;
}
