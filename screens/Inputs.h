#pragma once

#include <array>

#include "Form.h"

class QLineEdit;

namespace havlo {

struct GameState;
class WindowSet;

// The key variables of the farm model: the player types or defaults them and
// starts the game with them.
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
    std::array<QLineEdit*, 13> boxes_{}; // in the scenario's field order
};

} // namespace havlo
