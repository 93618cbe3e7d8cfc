#pragma once

#include <array>

#include "Form.h"
#include "Scenario.h"
#include "WindowSet.h"

class QLineEdit;

namespace havlo {

// The key variables of the farm model, which the player types or defaults.
class TFormInput : public TForm {
    Q_OBJECT
public:
    TFormInput(GameState& state, WindowSet& windows);

    void ButtonDefaultValuesClick();
    void ButtonInputStartClick();

protected:
    void Wire() override;

private:
    GameState& state_;
    WindowSet& windows_;
    std::array<QLineEdit*, ScenarioFieldCount> boxes_{}; // each at its field's place
};

} // namespace havlo
