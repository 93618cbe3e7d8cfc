/*
 * Declares the Chief rank's household window, which overrides nothing of THouseholdForm.
 */
#pragma once

#include "Household.h"

namespace havlo {

struct GameState;

class TFormChiefHousehold : public THouseholdForm {
    Q_OBJECT
public:
    TFormChiefHousehold(GameState& state, WindowSet& windows);
};

} // namespace havlo
