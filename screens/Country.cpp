#include "Country.h"

#include "Failure.h"
#include "Inputs.h"
#include "PressableLabel.h"
#include "WindowSet.h"

namespace havlo {

namespace {

ControlList MapControls()
{
    return {
        {"Image1", ControlKind::PressPicture, "", 0, 0, 457, 289, "", -1, 0, Look::Window,
         "Map of the North Atlantic: set the key variables", ":/havlo/pictures/map.png"},
    };
}

} // namespace

TCountryForm::TCountryForm(GameState&, WindowSet& windows)
    : TForm(WindowSpec("CountryForm"), MapControls()), windows_(windows)
{
}

void TCountryForm::Wire() { OnClick(Control<PressableLabel>("Image1"), this, &TCountryForm::Image1Click); }

void TCountryForm::Image1Click() { windows_.FormInput->ShowForm(); }

} // namespace havlo
