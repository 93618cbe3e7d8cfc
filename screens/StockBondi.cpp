#include "StockBondi.h"

#include "WindowSet.h"

namespace havlo {

TFormBondiStock::TFormBondiStock(GameState&, WindowSet&) : TStockForm(FarmKind::Bondi) {}

} // namespace havlo
