#pragma once

#include "Form.h"

namespace havlo {

enum class FarmKind;

// The controls of a stock window as the chief's, bondi's and poor's show
// them, which never change; the bishop's differs in its herd and amount labels.
ControlList StockControls();

// A stock window: its frame, which the four ranks share but for its place.
class TStockForm : public TForm {
    Q_OBJECT
public:
    TStockForm(FarmKind kind, Place place, ControlList controls = StockControls());
};

} // namespace havlo
