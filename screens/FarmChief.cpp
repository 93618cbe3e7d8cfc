/*
 * Gives the shared household form the chief's kind, caption and place.
 */
#include "Household.h"

namespace havlo {

template <> TFormChiefHousehold::TRankForm(GameState&, WindowSet& windows)
    : THouseholdForm(FarmKind::Chief, QT_TRANSLATE_NOOP("Windows", "Chief Household"), {227, 191}, windows)
{
}

} // namespace havlo
