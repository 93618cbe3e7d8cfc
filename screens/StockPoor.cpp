#include "StockPoor.h"

#include "WindowSet.h"

namespace havlo {

TFormPoorStock::TFormPoorStock(GameState&, WindowSet&) : TStockForm(FarmKind::Poor) {}

} // namespace havlo
