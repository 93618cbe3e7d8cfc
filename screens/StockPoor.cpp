/*
 * Gives the Poor stock window its farm kind and position.
 */
#include "Stock.h"

namespace havlo {

template <> TFormPoorStock::TRankForm(GameState&, WindowSet&) : TStockForm(FarmKind::Poor, {.left = 224, .top = 174}) {}

} // namespace havlo
