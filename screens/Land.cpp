/*
 * Builds the land window that the ranks share, from a small record of texts for each rank.
 * LandControls sets those texts into a fixed layout, and TLandForm gives the resulting list its
 * frame. The two steps are separate so that a rank can adjust the list in between, as the poor's
 * does with its group box.
 */
#include "Land.h"

#include <utility>

namespace havlo {

// The rows keep the pointers of `land` and copy no characters: the record may be a temporary, but
// its strings must last until the controls are built, as literals do. The caller marks the area
// text for translation.
ControlList LandControls(const LandHolding& land)
{
    using enum ControlKind;
    return {
        {.name = "ImageLand", .kind = Picture, .place = {32, 24}, .size = {449, 361}},
        {.name = "LabelImage", .kind = Label, .place = {88, 128},
         .text = QT_TRANSLATE_NOOP("Windows", "Picture of land with different pasture")},
        {.name = "GroupBoxLand", .kind = GroupBox, .place = {496, 24}, .size = {249, 177},
         .text = QT_TRANSLATE_NOOP("Windows", "Your Land")},
        {.name = "LabelLandPasturetypes", .kind = Label, .parent = "GroupBoxLand", .place = {24, 24},
         .text = QT_TRANSLATE_NOOP("Windows", "Your pasture consists of")},
        {.name = "LabelLandArea", .kind = Label, .parent = "GroupBoxLand", .place = {24, 40}, .text = land.area},
        {.name = "LabelLandInfieldArea", .kind = Label, .parent = "GroupBoxLand", .place = {32, 72},
         .text = land.infield, .percent = true},
        {.name = "LabelLandInfield", .kind = Label, .parent = "GroupBoxLand", .place = {64, 72},
         .text = QT_TRANSLATE_NOOP("Windows", "Infield (Best Pasture)")},
        {.name = "LabelLandOutfieldArea", .kind = Label, .parent = "GroupBoxLand", .place = {32, 96},
         .text = land.goodOutfield, .percent = true},
        {.name = "LabelLandOutfield1", .kind = Label, .parent = "GroupBoxLand", .place = {64, 96},
         .text = QT_TRANSLATE_NOOP("Windows", "Good Outfield")},
        {.name = "LabelLandOutfield2Area", .kind = Label, .parent = "GroupBoxLand", .place = {32, 120},
         .text = land.averageOutfield, .percent = true},
        {.name = "LabelLandOutfield2", .kind = Label, .parent = "GroupBoxLand", .place = {64, 120},
         .text = QT_TRANSLATE_NOOP("Windows", "Average Outfield")},
        {.name = "LabelLandOutfield3Area", .kind = Label, .parent = "GroupBoxLand", .place = {32, 144},
         .text = land.poorOutfield, .percent = true},
        {.name = "LabelLandOutfield3", .kind = Label, .parent = "GroupBoxLand", .place = {64, 144},
         .text = QT_TRANSLATE_NOOP("Windows", "Poor Outfield")},
    };
}

// The rank serves only to look up the window's name. Escape closes the window, which hides it and
// keeps its controls.
TLandForm::TLandForm(FarmKind kind, Place place, ControlList controls)
    : TForm({.name = NamesOf(kind).land,
             .caption = QT_TRANSLATE_NOOP("Windows", "Your Land"),
             .place = place,
             .size = {786, 480},
             .closesWithEscape = true},
            std::move(controls))
{
}

} // namespace havlo
