#pragma once

#include "Form.h"

namespace havlo {

enum class FarmKind;

// A land window: the rank's holdings in the one layout all four share.
class TLandForm : public TForm {
    Q_OBJECT
public:
    explicit TLandForm(FarmKind kind);
};

} // namespace havlo
