#include "Household.h"

namespace havlo {

TFormBondiHousehold::TFormBondiHousehold(GameState&, WindowSet& windows)
    : THouseholdForm(FarmKind::Bondi, {.caption = QT_TRANSLATE_NOOP("Windows", "Bondi Household"),
                                       .place = {299, 301}}, windows)
{
}

} // namespace havlo
