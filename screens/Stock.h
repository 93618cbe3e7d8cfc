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

// The chief's, bondi's and poor's stock windows, each made in its own module (StockChief …).
template <> TFormChiefStock::TRankForm(GameState& state, WindowSet& windows);
template <> TFormBondiStock::TRankForm(GameState& state, WindowSet& windows);
template <> TFormPoorStock::TRankForm(GameState& state, WindowSet& windows);

} // namespace havlo
