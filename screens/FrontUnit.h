#pragma once

#include "Form.h"
#include "WindowSet.h"

namespace havlo {

// The title screen, the game's main window: closing it ends the run.
class TMainForm : public TForm {
    Q_OBJECT
public:
    TMainForm(GameState& state, WindowSet& windows);

    void EnterGameLabelClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void Wire() override;

private:
    WindowSet& windows_;
};

} // namespace havlo
