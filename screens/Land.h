#pragma once

#include "Form.h"

namespace havlo {

enum class FarmKind;

// A land window: the rank's holdings in the one layout all four share.
class TLandForm : public TForm {
    Q_OBJECT
public:
    // The four windows differ in their place on the screen only.
    TLandForm(FarmKind kind, Place place);
};

} // namespace havlo
