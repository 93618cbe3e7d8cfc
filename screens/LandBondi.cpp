#include "LandBondi.h"

#include "WindowSet.h"

namespace havlo {

TFormBondiLand::TFormBondiLand(GameState&, WindowSet&) : TLandForm(FarmKind::Bondi, {.left = 209, .top = 129}) {}

} // namespace havlo
