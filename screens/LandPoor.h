/*
 * Gives the poor a land window type of their own, based on TLandForm.
 */
#pragma once

#include "Land.h"

namespace havlo {

struct GameState;
class WindowSet;

class TFormPoorLand : public TLandForm {
    Q_OBJECT
public:
    TFormPoorLand(GameState& state, WindowSet& windows);
};

} // namespace havlo
