#pragma once

#include <array>
#include <string>

#include "BishopHousehold.h"
#include "Stock.h"

namespace havlo {

struct GameState;
class WindowSet;

class TFormBishopStock : public TStockForm {
    Q_OBJECT
public:
    TFormBishopStock(GameState& state, WindowSet& windows);

    // The bishop's stock texts, each into its label, and the herd's fodder line.
    void WriteStock(const std::array<std::string, StockTextCount>& texts, const std::string& herdFodder);
};

} // namespace havlo
