/*
 * Makes the chief's land window; its four shares are percentages of the 400 hectares and come to
 * 10 + 35 + 50 + 5 = 100.
 */
#include "Land.h"

namespace havlo {

template <> TFormChiefLand::TRankForm(GameState&, WindowSet&)
    : TLandForm(FarmKind::Chief, {.left = 265, .top = 89},
                LandControls({.area = QT_TRANSLATE_NOOP("Windows", "400 hectares of land, of which"),
                              .infield = " 10", .goodOutfield = "35", .averageOutfield = "50",
                              .poorOutfield = "5"}))
{
}

} // namespace havlo
