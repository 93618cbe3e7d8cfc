/*
 * Gives the Bondi rank a stock window type that WindowSet::Create can build.
 */
#pragma once

#include "Stock.h"

namespace havlo {

struct GameState;
class WindowSet;

class TFormBondiStock : public TStockForm {
    Q_OBJECT
public:
    TFormBondiStock(GameState& state, WindowSet& windows);
};

} // namespace havlo
