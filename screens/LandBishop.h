/*
 * Gives the bishop a land window type of its own, based on TLandForm.
 */
#pragma once

#include "Land.h"

namespace havlo {

struct GameState;
class WindowSet;

class TFormBishopLand : public TLandForm {
    Q_OBJECT
public:
    TFormBishopLand(GameState& state, WindowSet& windows);
};

} // namespace havlo
