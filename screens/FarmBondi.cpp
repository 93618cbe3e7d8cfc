#include "Household.h"

namespace havlo {

TFormBondiHousehold::TFormBondiHousehold(GameState&, WindowSet& windows)
    : THouseholdForm(FarmKind::Bondi, QT_TRANSLATE_NOOP("Windows", "Bondi Household"), {299, 301}, windows)
{
}

} // namespace havlo
