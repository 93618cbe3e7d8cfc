#include "Land.h"

namespace havlo {

namespace {

// The poor's land box stands lower and is shorter than the others'.
ControlList PoorLandControls()
{
    ControlList controls = LandControls({.area = QT_TRANSLATE_NOOP("Windows", "125 hectares of land, of which"),
                                         .infield = " 0", .goodOutfield = "5", .averageOutfield = "50",
                                         .poorOutfield = "45"});
    ControlSpec& box = Row(controls, "GroupBoxLand");
    box.place = {496, 40};
    box.size = {249, 169};
    return controls;
}

} // namespace

template <> TFormPoorLand::TRankForm(GameState&, WindowSet&)
    : TLandForm(FarmKind::Poor, {.left = 222, .top = 104}, PoorLandControls())
{
}

} // namespace havlo
