/*
 * Declares the Poor rank's household window, which overrides nothing of THouseholdForm.
 */
#pragma once

#include "Household.h"

namespace havlo {

struct GameState;

class TFormPoorHousehold : public THouseholdForm {
    Q_OBJECT
public:
    TFormPoorHousehold(GameState& state, WindowSet& windows);
};

} // namespace havlo
