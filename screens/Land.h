#pragma once

#include "Form.h"
#include "WindowSet.h"

namespace havlo {

// A rank's land: its area, and its four pasture shares in percent, a few set in by a blank.
struct LandHolding {
    const char* area;
    const char* infield;
    const char* goodOutfield;
    const char* averageOutfield;
    const char* poorOutfield;
};

// The controls of a land window, telling `land`.
ControlList LandControls(const LandHolding& land);

// A land window: its frame, which the four ranks share but for its place.
class TLandForm : public TForm {
    Q_OBJECT
public:
    TLandForm(FarmKind kind, Place place, ControlList controls);
};

// The four ranks' land windows, each in its own module (LandBishop …).
class TFormBishopLand : public TLandForm {
    Q_OBJECT
public:
    TFormBishopLand(GameState& state, WindowSet& windows);
};

class TFormChiefLand : public TLandForm {
    Q_OBJECT
public:
    TFormChiefLand(GameState& state, WindowSet& windows);
};

class TFormBondiLand : public TLandForm {
    Q_OBJECT
public:
    TFormBondiLand(GameState& state, WindowSet& windows);
};

class TFormPoorLand : public TLandForm {
    Q_OBJECT
public:
    TFormPoorLand(GameState& state, WindowSet& windows);
};

} // namespace havlo
