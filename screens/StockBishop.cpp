#include "StockBishop.h"

#include <QLabel>
#include <QString>

#include "WindowSet.h"

namespace havlo {

TFormBishopStock::TFormBishopStock(GameState&, WindowSet&) : TStockForm(FarmKind::Bishop) {}

void TFormBishopStock::WriteStock(const std::array<std::string, 5>& texts, const std::string& herdFodder)
{
    const char* const labels[] = {"LabelStockBoxCattle", "LabelStockBoxCaprine", "LabelStockProductionFertilityAmount",
                                  "LabelStockProductionCattleFodderAmount", "LabelStockProductionCaprineFodderAmount"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        WriteLabel(*Control<QLabel>(labels[i]), QString::fromStdString(texts[i]));
    WriteLabel(*Control<QLabel>("LabelStockProductionHerdFodder"), QString::fromStdString(herdFodder));
}

} // namespace havlo
