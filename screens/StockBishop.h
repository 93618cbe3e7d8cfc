#pragma once

#include <array>
#include <string>

#include "BishopHousehold.h"
#include "Stock.h"

namespace havlo {

class TFormBishopStock : public TStockForm {
    Q_OBJECT
public:
    TFormBishopStock(GameState& state, WindowSet& windows);

    // The bishop's stock figures, each into its label with its words, and the
    // herd's fodder line for its need (none for an empty need).
    void WriteStock(const std::array<std::string, StockTextCount>& figures, const std::string& herdFodderNeed);
};

} // namespace havlo
