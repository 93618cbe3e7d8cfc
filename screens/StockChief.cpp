#include "StockChief.h"

namespace havlo {

TFormChiefStock::TFormChiefStock(GameState&, WindowSet&) : TStockForm("FormChiefStock", false) {}

} // namespace havlo
