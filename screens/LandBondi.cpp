/*
 * Makes the bondi's land window; its shares, given as texts, have to add up to the whole: 5 + 30 +
 * 50 + 15 = 100.
 */
#include "Land.h"

namespace havlo {

template <> TFormBondiLand::TRankForm(GameState&, WindowSet&)
    : TLandForm(FarmKind::Bondi, {.left = 209, .top = 129},
                LandControls({.area = QT_TRANSLATE_NOOP("Windows", "155 hectares of land, of which"),
                              .infield = " 5", .goodOutfield = "30", .averageOutfield = "50",
                              .poorOutfield = "15"}))
{
}

} // namespace havlo
