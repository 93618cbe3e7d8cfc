#pragma once

#include "Form.h"
#include "WindowSet.h"

namespace havlo {

// The controls of the chief's, bondi's and poor's stock, which never change; the bishop's differs.
ControlList StockControls();

// A stock window: its frame, which the four ranks share but for its place.
class TStockForm : public TForm {
    Q_OBJECT
public:
    TStockForm(FarmKind kind, Place place, ControlList controls = StockControls());
};

// The chief's, bondi's and poor's stock windows, each in its own module (StockChief …).
class TFormChiefStock : public TStockForm {
    Q_OBJECT
public:
    TFormChiefStock(GameState& state, WindowSet& windows);
};

class TFormBondiStock : public TStockForm {
    Q_OBJECT
public:
    TFormBondiStock(GameState& state, WindowSet& windows);
};

class TFormPoorStock : public TStockForm {
    Q_OBJECT
public:
    TFormPoorStock(GameState& state, WindowSet& windows);
};

} // namespace havlo
