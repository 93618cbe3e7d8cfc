#include "StockPoor.h"

namespace havlo {

TFormPoorStock::TFormPoorStock(GameState&, WindowSet&) : TStockForm("FormPoorStock", false) {}

} // namespace havlo
