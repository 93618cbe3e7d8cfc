/*
 * Shows the map as one large pressable picture; pressing it brings up the input window through the
 * shared WindowSet, which must outlive this form.
 */
#include "Country.h"

#include "Inputs.h"
#include "NativeWindows.h"
#include "OnClick.h"
#include "Controls.h"

namespace havlo {

namespace {

// The accessible name is needed because TForm would otherwise fall back on the caption, which is
// empty here.
const FormSpec MapFrame{
    .name = "CountryForm",
    .caption = "",
    .place = {337, 216},
    .size = {466, 318},
    .accessibleName = QT_TRANSLATE_NOOP("Windows", "Map of the North Atlantic"),
};

ControlList MapControls()
{
    return {
        {.name = "Image1", .kind = ControlKind::PressPicture, .place = {0, 0}, .size = {457, 289},
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Map of the North Atlantic: set the key variables"),
         .picture = ":/havlo/pictures/map.png"},
    };
}

} // namespace

TCountryForm::TCountryForm(GameState&, WindowSet& windows) : TForm(MapFrame, MapControls()), windows_(windows)
{
    ShowEmptyCaption(*this);
}

// The name must match the row in MapControls.
void TCountryForm::Wire() { OnClick(Control<PressableLabel>("Image1"), this, &TCountryForm::Image1Click); }

void TCountryForm::Image1Click() { windows_.FormInput->ShowForm(); }

} // namespace havlo
