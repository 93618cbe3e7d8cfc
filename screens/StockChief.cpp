#include "Stock.h"

namespace havlo {

TFormChiefStock::TFormChiefStock(GameState&, WindowSet&) : TStockForm(FarmKind::Chief, {.left = 280, .top = 150}) {}

} // namespace havlo
