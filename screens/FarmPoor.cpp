#include "FarmPoor.h"

#include "WindowSet.h"

namespace havlo {

TFormPoorHousehold::TFormPoorHousehold(GameState&, WindowSet& windows) : THouseholdForm(FarmKind::Poor, windows) {}

} // namespace havlo
