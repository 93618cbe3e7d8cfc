#include "StockBondi.h"

namespace havlo {

TFormBondiStock::TFormBondiStock(GameState&, WindowSet&) : TStockForm("FormBondiStock", false) {}

} // namespace havlo
