#pragma once

#include <array>
#include <string>

#include "Stock.h"

namespace havlo {

struct GameState;
class WindowSet;

class TFormBishopStock : public TStockForm {
    Q_OBJECT
public:
    TFormBishopStock(GameState& state, WindowSet& windows);

    // The bishop's five stock texts, in their order, and the herd's fodder line.
    void WriteStock(const std::array<std::string, 5>& texts, const std::string& herdFodder);
};

} // namespace havlo
