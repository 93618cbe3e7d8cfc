#include "FarmChief.h"

#include "WindowSet.h"

namespace havlo {

TFormChiefHousehold::TFormChiefHousehold(GameState&, WindowSet& windows) : THouseholdForm(FarmKind::Chief, windows) {}

} // namespace havlo
