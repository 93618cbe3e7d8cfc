#include "LandBondi.h"

#include "WindowSet.h"

namespace havlo {

TFormBondiLand::TFormBondiLand(GameState&, WindowSet&) : TLandForm(FarmKind::Bondi) {}

} // namespace havlo
