#pragma once

#include "Household.h"

class QString;

namespace havlo {

// The bishop's household, the one that lives through the years.
class TFormBishopHousehold : public THouseholdForm {
    Q_OBJECT
public:
    TFormBishopHousehold(GameState& state, WindowSet& windows);

    // The date label, which the chooser and the year's advance write.
    void WriteDate(const QString& date);

    void ButtonStockDetailsClick() override;
    void ButtonDecisionNextYearGoClick() override;

private:
    GameState& state_;
};

} // namespace havlo
