/*
 * Gives the chief a land window type of its own, based on TLandForm.
 */
#pragma once

#include "Land.h"

namespace havlo {

struct GameState;
class WindowSet;

class TFormChiefLand : public TLandForm {
    Q_OBJECT
public:
    TFormChiefLand(GameState& state, WindowSet& windows);
};

} // namespace havlo
