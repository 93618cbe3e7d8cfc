#pragma once

#include "Form.h"

namespace havlo {

class WindowSet;
enum class FarmKind;

// What tells one rank's household window from the others: all four share
// their size, border and controls.
struct HouseholdFrame {
    const char* caption;
    Place place;
};

// The household window that the four ranks share: its household box, the
// buttons to the stock, land and community windows, and the yearly decisions.
class THouseholdForm : public TForm {
    Q_OBJECT
public:
    THouseholdForm(FarmKind kind, HouseholdFrame frame, WindowSet& windows);

    virtual void ButtonStockDetailsClick();
    void ButtonStockGoClick();
    void ButtonDistrictGoClick();
    // Only the bishop's household moves in time.
    virtual void ButtonDecisionNextYearGoClick() {}

protected:
    void Wire() override;

    FarmKind kind_;
    WindowSet& windows_;
};

} // namespace havlo
