#include "LandPoor.h"

#include "WindowSet.h"

namespace havlo {

TFormPoorLand::TFormPoorLand(GameState&, WindowSet&) : TLandForm(FarmKind::Poor, {.left = 222, .top = 104}) {}

} // namespace havlo
