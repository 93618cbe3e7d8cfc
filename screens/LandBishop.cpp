#include "LandBishop.h"

#include "WindowSet.h"

namespace havlo {

TFormBishopLand::TFormBishopLand(GameState&, WindowSet&) : TLandForm(FarmKind::Bishop) {}

} // namespace havlo
