#pragma once

#include "Form.h"
#include "WindowSet.h"

namespace havlo {

// The one community window of all four ranks; its figures are fixed.
class TFormCommunity : public TForm {
    Q_OBJECT
public:
    TFormCommunity(GameState& state, WindowSet& windows);
};

} // namespace havlo
