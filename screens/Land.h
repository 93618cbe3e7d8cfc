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

// The four ranks' land windows, each made in its own module (LandBishop …).
template <> TFormBishopLand::TRankForm(GameState& state, WindowSet& windows);
template <> TFormChiefLand::TRankForm(GameState& state, WindowSet& windows);
template <> TFormBondiLand::TRankForm(GameState& state, WindowSet& windows);
template <> TFormPoorLand::TRankForm(GameState& state, WindowSet& windows);

} // namespace havlo
