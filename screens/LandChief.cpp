#include "LandChief.h"

#include "WindowSet.h"

namespace havlo {

TFormChiefLand::TFormChiefLand(GameState&, WindowSet&) : TLandForm(FarmKind::Chief, {.left = 265, .top = 89}) {}

} // namespace havlo
