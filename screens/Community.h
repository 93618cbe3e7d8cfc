#pragma once

#include "Form.h"

namespace havlo {

struct GameState;
class WindowSet;

// The one community window of all four ranks; its figures are fixed.
class TFormCommunity : public TForm {
    Q_OBJECT
public:
    TFormCommunity(GameState& state, WindowSet& windows);
};

} // namespace havlo
