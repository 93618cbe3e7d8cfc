/*
 * Gives the Chief rank a stock window type that WindowSet::Create can build.
 */
#pragma once

#include "Stock.h"

namespace havlo {

struct GameState;
class WindowSet;

class TFormChiefStock : public TStockForm {
    Q_OBJECT
public:
    TFormChiefStock(GameState& state, WindowSet& windows);
};

} // namespace havlo
