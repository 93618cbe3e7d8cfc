#include "LandChief.h"

#include "WindowSet.h"

namespace havlo {

TFormChiefLand::TFormChiefLand(GameState&, WindowSet&) : TLandForm(FarmKind::Chief) {}

} // namespace havlo
