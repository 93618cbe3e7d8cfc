#include "StockChief.h"

#include "WindowSet.h"

namespace havlo {

TFormChiefStock::TFormChiefStock(GameState&, WindowSet&) : TStockForm(FarmKind::Chief) {}

} // namespace havlo
