/*
 * Builds the game's windows and finds a rank's windows by FarmKind. The constructor sets the
 * style, creates the windows in list order, then fills a table of plain pointers that the lookups
 * index; the unique_ptr members keep ownership.
 */
#include "WindowSet.h"

#include <cstddef>

#include "Community.h"
#include "Country.h"
#include "FarmBishop.h"
#include "FarmType.h"
#include "Form.h"
#include "FrontUnit.h"
#include "Household.h"
#include "Inputs.h"
#include "Land.h"
#include "Stock.h"
#include "StockBishop.h"
#include "Style.h"

namespace havlo {

namespace {

// In the order of FarmKind.
constexpr RankNames Ranks[] = {
    {.radioButton = "RadioButtonBishop", .household = "FormBishopHousehold",
     .stock = "FormBishopStock", .land = "FormBishopLand"},
    {.radioButton = "RadioButtonChief", .household = "FormChiefHousehold",
     .stock = "FormChiefStock", .land = "FormChiefLand"},
    {.radioButton = "RadioButtonBondi", .household = "FormBondiHousehold",
     .stock = "FormBondiStock", .land = "FormBondiLand"},
    {.radioButton = "RadioButtonPoor", .household = "FormPoorHousehold",
     .stock = "FormPoorStock", .land = "FormPoorLand"},
};

} // namespace

// The kind is an unchecked index, so Ranks must keep FarmKind's order: Bondi is 2, the third row.
const RankNames& NamesOf(FarmKind kind) { return Ranks[static_cast<std::size_t>(kind)]; }

// The comma fold runs left to right, so while a window is constructed the earlier members are
// filled and the later ones still null.
template <class... Window> void WindowSet::Create(GameState& state, std::unique_ptr<Window>&... made)
{
    ((made = std::make_unique<Window>(state, *this)), ...); // in the order given
}

WindowSet::WindowSet(GameState& state)
{
    UseGameStyle();
    Create(state, MainForm, FormInput, FormBondiHousehold, FormCommunity, FormFarmType, FormChiefHousehold,
           FormPoorHousehold, FormBishopHousehold, FormBishopStock, FormChiefStock, FormPoorStock, FormPoorLand,
           FormChiefLand, FormBishopLand, FormBondiStock, FormBondiLand, CountryForm);

    // Rows follow FarmKind, not the order of creation. Until this assignment the three lookups
    // return null.
    ranks_ = {{
        {FormBishopHousehold.get(), FormBishopStock.get(), FormBishopLand.get()},
        {FormChiefHousehold.get(), FormChiefStock.get(), FormChiefLand.get()},
        {FormBondiHousehold.get(), FormBondiStock.get(), FormBondiLand.get()},
        {FormPoorHousehold.get(), FormPoorStock.get(), FormPoorLand.get()},
    }};
}

// Defined here, where the window types are complete, as unique_ptr needs to delete them.
WindowSet::~WindowSet() = default;

THouseholdForm* WindowSet::Household(FarmKind kind) const { return ranks_[static_cast<std::size_t>(kind)].household; }
TForm* WindowSet::Stock(FarmKind kind) const { return ranks_[static_cast<std::size_t>(kind)].stock; }
TForm* WindowSet::Land(FarmKind kind) const { return ranks_[static_cast<std::size_t>(kind)].land; }

} // namespace havlo
