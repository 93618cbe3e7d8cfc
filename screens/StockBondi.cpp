/*
 * Gives the Bondi stock window its farm kind and position.
 */
#include "Stock.h"

namespace havlo {

template <> TFormBondiStock::TRankForm(GameState&, WindowSet&) : TStockForm(FarmKind::Bondi, {.left = 289, .top = 176}) {}

} // namespace havlo
