#pragma once

#include "Form.h"
#include "WindowSet.h"

namespace havlo {

// The map of the North Atlantic; a press on it opens the key variables.
class TCountryForm : public TForm {
    Q_OBJECT
public:
    TCountryForm(GameState& state, WindowSet& windows);

    void Image1Click();

protected:
    void Wire() override;

private:
    WindowSet& windows_;
};

} // namespace havlo
