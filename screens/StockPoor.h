/*
 * Gives the Poor rank a stock window type that WindowSet::Create can build.
 */
#pragma once

#include "Stock.h"

namespace havlo {

struct GameState;
class WindowSet;

class TFormPoorStock : public TStockForm {
    Q_OBJECT
public:
    TFormPoorStock(GameState& state, WindowSet& windows);
};

} // namespace havlo
