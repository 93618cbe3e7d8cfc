/*
 * Makes the bishop's land window from its place, area and pasture shares, which add up to 100 (40
 * + 50 + 10 + 0).
 */
#include "Land.h"

namespace havlo {

template <> TFormBishopLand::TRankForm(GameState&, WindowSet&)
    : TLandForm(FarmKind::Bishop, {.left = 219, .top = 170},
                LandControls({.area = QT_TRANSLATE_NOOP("Windows", "800 hectares of land, of which"),
                              .infield = "40", .goodOutfield = "50", .averageOutfield = "10", .poorOutfield = "0"}))
{
}

} // namespace havlo
