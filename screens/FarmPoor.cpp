/*
 * Gives the shared household form the poor farm's kind, caption and place.
 */
#include "Household.h"

namespace havlo {

template <> TFormPoorHousehold::TRankForm(GameState&, WindowSet& windows)
    : THouseholdForm(FarmKind::Poor, QT_TRANSLATE_NOOP("Windows", "Poor Household"), {188, 63}, windows)
{
}

} // namespace havlo
