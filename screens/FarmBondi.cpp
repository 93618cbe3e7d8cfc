/*
 * Sets up the Bondi household from the shared form, ignoring game state.
 */
#include "Household.h"

namespace havlo {

template <> TFormBondiHousehold::TRankForm(GameState&, WindowSet& windows)
    : THouseholdForm(FarmKind::Bondi, QT_TRANSLATE_NOOP("Windows", "Bondi Household"), {299, 301}, windows)
{
}

} // namespace havlo
