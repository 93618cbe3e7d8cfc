#pragma once

#include "Form.h"
#include "WindowSet.h"

namespace havlo {

// The controls of the chief's, bondi's and poor's household; the bishop's differs.
ControlList HouseholdControls();

// The household window that the four ranks share, but for its caption and
// place: its household box, the buttons to the stock, land and community
// windows, and the yearly decisions.
class THouseholdForm : public TForm {
    Q_OBJECT
public:
    THouseholdForm(FarmKind kind, const char* caption, Place place, WindowSet& windows,
                   ControlList controls = HouseholdControls());

    virtual void ButtonStockDetailsClick();
    void ButtonStockGoClick(); // "View Your Land": the land window, whatever the name says
    void ButtonDistrictGoClick();
    // Only the bishop's household moves in time.
    virtual void ButtonDecisionNextYearGoClick() {}

protected:
    void Wire() override;

    FarmKind kind_;
    WindowSet& windows_;
};

// The chief's, bondi's and poor's households, each made in its own module (FarmChief …).
template <> TFormChiefHousehold::TRankForm(GameState& state, WindowSet& windows);
template <> TFormBondiHousehold::TRankForm(GameState& state, WindowSet& windows);
template <> TFormPoorHousehold::TRankForm(GameState& state, WindowSet& windows);

} // namespace havlo
