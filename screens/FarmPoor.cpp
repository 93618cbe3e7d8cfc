#include "Household.h"

namespace havlo {

TFormPoorHousehold::TFormPoorHousehold(GameState&, WindowSet& windows)
    : THouseholdForm(FarmKind::Poor, {.caption = QT_TRANSLATE_NOOP("Windows", "Poor Household"),
                                      .place = {188, 63}}, windows)
{
}

} // namespace havlo
