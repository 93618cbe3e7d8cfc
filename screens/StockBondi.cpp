#include "Stock.h"

namespace havlo {

TFormBondiStock::TFormBondiStock(GameState&, WindowSet&) : TStockForm(FarmKind::Bondi, {.left = 289, .top = 176}) {}

} // namespace havlo
