#include "LandBishop.h"

#include "WindowSet.h"

namespace havlo {

TFormBishopLand::TFormBishopLand(GameState&, WindowSet&) : TLandForm(FarmKind::Bishop, {.left = 219, .top = 170}) {}

} // namespace havlo
