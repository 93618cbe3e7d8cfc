#include "WindowSet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Community.h"
#include "Country.h"
#include "FarmBishop.h"
#include "FarmBondi.h"
#include "FarmChief.h"
#include "FarmPoor.h"
#include "FarmType.h"
#include "Form.h"
#include "FrontUnit.h"
#include "Inputs.h"
#include "LandBishop.h"
#include "LandBondi.h"
#include "LandChief.h"
#include "LandPoor.h"
#include "StockBishop.h"
#include "StockBondi.h"
#include "StockChief.h"
#include "StockPoor.h"

namespace havlo {

namespace {

constexpr int HouseholdWidth = 705, HouseholdHeight = 563;
constexpr int StockWidth = 450, StockHeight = 456;
constexpr int LandWidth = 786, LandHeight = 480;

// name, caption, left, top, width, height, client size?, border
const FormSpec Windows[] = {
    {"MainForm", "HAVLO", 0, 0, 669, 636, true, Border::Fixed, true},
    {"FormInput", "Input Form", 375, 82, 556, 643, false, Border::Sizeable},
    {"FormBondiHousehold", "Bondi Household", 299, 301, HouseholdWidth, HouseholdHeight, false, Border::Sizeable},
    {"FormCommunity", "Your Community", 369, 146, 696, 480, false, Border::Sizeable},
    {"FormFarmType", "Farm Type?", 566, 98, 256, 177, true, Border::Dialog},
    {"FormChiefHousehold", "Chief Household", 227, 191, HouseholdWidth, HouseholdHeight, false, Border::Sizeable},
    {"FormPoorHousehold", "Poor Household", 188, 63, HouseholdWidth, HouseholdHeight, false, Border::Sizeable},
    {"FormBishopHousehold", "Bishop Household", 215, 351, HouseholdWidth, HouseholdHeight, false, Border::Sizeable},
    {"FormBishopStock", "Your Stock", 281, 159, StockWidth, StockHeight, false, Border::Sizeable},
    {"FormChiefStock", "Your Stock", 280, 150, StockWidth, StockHeight, false, Border::Sizeable},
    {"FormPoorStock", "Your Stock", 224, 174, StockWidth, StockHeight, false, Border::Sizeable},
    {"FormPoorLand", "Your Land", 222, 104, LandWidth, LandHeight, false, Border::Sizeable},
    {"FormChiefLand", "Your Land", 265, 89, LandWidth, LandHeight, false, Border::Sizeable},
    {"FormBishopLand", "Your Land", 219, 170, LandWidth, LandHeight, false, Border::Sizeable},
    {"FormBondiStock", "Your Stock", 289, 176, StockWidth, StockHeight, false, Border::Sizeable},
    {"FormBondiLand", "Your Land", 209, 129, LandWidth, LandHeight, false, Border::Sizeable},
    {"CountryForm", "", 337, 216, 466, 318, false, Border::Sizeable, false, "Map of the North Atlantic"},
};

// In the order of FarmKind.
constexpr RankNames Ranks[] = {
    {"RadioButtonBishop", "FormBishopHousehold", "FormBishopStock", "FormBishopLand"},
    {"RadioButtonChief", "FormChiefHousehold", "FormChiefStock", "FormChiefLand"},
    {"RadioButtonBondi", "FormBondiHousehold", "FormBondiStock", "FormBondiLand"},
    {"RadioButtonPoor", "FormPoorHousehold", "FormPoorStock", "FormPoorLand"},
};

} // namespace

const RankNames& NamesOf(FarmKind kind) { return Ranks[static_cast<std::size_t>(kind)]; }

std::span<const FormSpec> WindowList() { return Windows; }

const FormSpec& WindowSpec(std::string_view name)
{
    auto it = std::ranges::find_if(Windows, [&](const FormSpec& spec) { return name == spec.name; });
    if (it == std::end(Windows))
        throw std::logic_error("no window " + std::string(name));
    return *it;
}

template <class Window> Window* WindowSet::Create(Window*& slot, GameState& state)
{
    slot = new Window(state, *this);
    windows_.push_back(slot);
    return slot;
}

WindowSet::WindowSet(GameState& state)
{
    Create(MainForm, state);
    Create(FormInput, state);
    Create(FormBondiHousehold, state);
    Create(FormCommunity, state);
    Create(FormFarmType, state);
    Create(FormChiefHousehold, state);
    Create(FormPoorHousehold, state);
    Create(FormBishopHousehold, state);
    Create(FormBishopStock, state);
    Create(FormChiefStock, state);
    Create(FormPoorStock, state);
    Create(FormPoorLand, state);
    Create(FormChiefLand, state);
    Create(FormBishopLand, state);
    Create(FormBondiStock, state);
    Create(FormBondiLand, state);
    Create(CountryForm, state);

    ranks_ = {{
        {FormBishopHousehold, FormBishopStock, FormBishopLand},
        {FormChiefHousehold, FormChiefStock, FormChiefLand},
        {FormBondiHousehold, FormBondiStock, FormBondiLand},
        {FormPoorHousehold, FormPoorStock, FormPoorLand},
    }};
}

WindowSet::~WindowSet()
{
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        delete *it;
}

THouseholdForm* WindowSet::Household(FarmKind kind) const { return ranks_[static_cast<std::size_t>(kind)].household; }
TForm* WindowSet::Stock(FarmKind kind) const { return ranks_[static_cast<std::size_t>(kind)].stock; }
TForm* WindowSet::Land(FarmKind kind) const { return ranks_[static_cast<std::size_t>(kind)].land; }

} // namespace havlo
