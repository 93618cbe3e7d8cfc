#include "LandPoor.h"

#include "WindowSet.h"

namespace havlo {

TFormPoorLand::TFormPoorLand(GameState&, WindowSet&) : TLandForm(FarmKind::Poor) {}

} // namespace havlo
