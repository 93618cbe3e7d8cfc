#include "FarmBondi.h"

#include "WindowSet.h"

namespace havlo {

TFormBondiHousehold::TFormBondiHousehold(GameState&, WindowSet& windows) : THouseholdForm(FarmKind::Bondi, windows) {}

} // namespace havlo
