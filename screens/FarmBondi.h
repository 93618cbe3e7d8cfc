/*
 * Declares the Bondi rank's household window, which overrides nothing of THouseholdForm.
 */
#pragma once

#include "Household.h"

namespace havlo {

struct GameState;

class TFormBondiHousehold : public THouseholdForm {
    Q_OBJECT
public:
    TFormBondiHousehold(GameState& state, WindowSet& windows);
};

} // namespace havlo
