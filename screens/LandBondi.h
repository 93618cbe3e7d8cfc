/*
 * Gives the bondi a land window type of its own, based on TLandForm.
 */
#pragma once

#include "Land.h"

namespace havlo {

struct GameState;
class WindowSet;

class TFormBondiLand : public TLandForm {
    Q_OBJECT
public:
    TFormBondiLand(GameState& state, WindowSet& windows);
};

} // namespace havlo
