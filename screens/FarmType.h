#pragma once

#include "Form.h"
#include "WindowSet.h"

class QButtonGroup;

namespace havlo {

// The chooser of the household rank; it stays visible until the player closes it.
class TFormFarmType : public TForm {
    Q_OBJECT
public:
    TFormFarmType(GameState& state, WindowSet& windows);

    void RadioButtonBishopClick();
    void RadioButtonChiefClick();
    void RadioButtonBondiClick();
    void RadioButtonPoorClick();

protected:
    void Wire() override;

private:
    void ShowOnly(FarmKind kind);

    WindowSet& windows_;
    QButtonGroup* group_;
};

} // namespace havlo
