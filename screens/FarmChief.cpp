#include "Household.h"

namespace havlo {

TFormChiefHousehold::TFormChiefHousehold(GameState&, WindowSet& windows)
    : THouseholdForm(FarmKind::Chief, {.caption = QT_TRANSLATE_NOOP("Windows", "Chief Household"),
                                       .place = {227, 191}}, windows)
{
}

} // namespace havlo
