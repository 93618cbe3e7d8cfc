#pragma once

#include "Household.h"

namespace havlo {

struct GameState;

// The bishop's household, the one that lives through the years.
class TFormBishopHousehold : public THouseholdForm {
    Q_OBJECT
public:
    TFormBishopHousehold(GameState& state, WindowSet& windows);

    void ButtonStockDetailsClick() override;
    void ButtonDecisionNextYearGoClick() override;

private:
    GameState& state_;
};

} // namespace havlo
