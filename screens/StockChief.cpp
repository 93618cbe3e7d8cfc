/*
 * Gives the Chief stock window its farm kind and position.
 */
#include "Stock.h"

namespace havlo {

template <> TFormChiefStock::TRankForm(GameState&, WindowSet&) : TStockForm(FarmKind::Chief, {.left = 280, .top = 150}) {}

} // namespace havlo
