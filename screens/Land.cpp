#include "Land.h"

#include "WindowSet.h"

namespace havlo {

namespace {

using enum ControlKind;

struct LandHolding {
    const char* area;
    const char* infield, *goodOutfield, *averageOutfield, *poorOutfield;
};

// The land holdings by rank, as the land windows word them (leading blanks
// included), in the order of FarmKind.
constexpr LandHolding LandHoldings[] = {
    {"800 hectares of land, of which", "40%", "50%", "10%", "0%"},
    {"400 hectares of land, of which", " 10%", "35%", "50%", "5%"},
    {"155 hectares of land, of which", " 5%", "30%", "50%", "15%"},
    {"125 hectares of land, of which", " 0%", "5%", "50%", "45%"},
};

ControlList LandControls(FarmKind kind)
{
    const LandHolding& land = LandHoldings[static_cast<int>(kind)];
    ControlList controls{
        {"ImageLand", Picture, "", 32, 24, 449, 361},
        {"LabelImage", Label, "", 88, 128, 0, 0, "Picture of land with different pasture"},
        {"GroupBoxLand", GroupBox, "", 496, 24, 249, 177, "Your Land"},
        {"LabelLandPasturetypes", Label, "GroupBoxLand", 24, 24, 0, 0, "Your pasture consists of"},
        {"LabelLandArea", Label, "GroupBoxLand", 24, 40, 0, 0, land.area},
        {"LabelLandInfieldArea", Label, "GroupBoxLand", 32, 72, 0, 0, land.infield},
        {"LabelLandInfield", Label, "GroupBoxLand", 64, 72, 0, 0, "Infield (Best Pasture)"},
        {"LabelLandOutfieldArea", Label, "GroupBoxLand", 32, 96, 0, 0, land.goodOutfield},
        {"LabelLandOutfield1", Label, "GroupBoxLand", 64, 96, 0, 0, "Good Outfield"},
        {"LabelLandOutfield2Area", Label, "GroupBoxLand", 32, 120, 0, 0, land.averageOutfield},
        {"LabelLandOutfield2", Label, "GroupBoxLand", 64, 120, 0, 0, "Average Outfield"},
        {"LabelLandOutfield3Area", Label, "GroupBoxLand", 32, 144, 0, 0, land.poorOutfield},
        {"LabelLandOutfield3", Label, "GroupBoxLand", 64, 144, 0, 0, "Poor Outfield"},
    };
    if (kind == FarmKind::Poor)
        Row(controls, "GroupBoxLand") = {"GroupBoxLand", GroupBox, "", 496, 40, 249, 169, "Your Land"};
    return controls;
}

} // namespace

TLandForm::TLandForm(FarmKind kind) : TForm(WindowSpec(NamesOf(kind).land), LandControls(kind)) {}

} // namespace havlo
