#pragma once

#include "Form.h"

namespace havlo {

enum class FarmKind;

// A stock window; the chief's, bondi's and poor's share one layout and never
// change, the bishop's differs in its herd labels and takes the bishop's texts.
class TStockForm : public TForm {
    Q_OBJECT
public:
    // The four windows differ in their place on the screen only.
    TStockForm(FarmKind kind, Place place);
};

} // namespace havlo
