#include "Stock.h"

namespace havlo {

TFormPoorStock::TFormPoorStock(GameState&, WindowSet&) : TStockForm(FarmKind::Poor, {.left = 224, .top = 174}) {}

} // namespace havlo
