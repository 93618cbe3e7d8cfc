#include "StockBishop.h"

#include <QLabel>
#include <QString>

#include "WindowSet.h"

namespace havlo {

namespace {

struct StockLabel {
    StockText text;
    const char* label;
};
constexpr StockLabel StockLabels[] = {
    {StockText::CattleLine, "LabelStockBoxCattle"},
    {StockText::CaprineLine, "LabelStockBoxCaprine"},
    {StockText::FertilityRate, "LabelStockProductionFertilityAmount"},
    {StockText::CattleFodder, "LabelStockProductionCattleFodderAmount"},
    {StockText::CaprineFodder, "LabelStockProductionCaprineFodderAmount"},
};
static_assert(std::size(StockLabels) == StockTextCount);

} // namespace

TFormBishopStock::TFormBishopStock(GameState&, WindowSet&) : TStockForm(FarmKind::Bishop, {.left = 281, .top = 159})
{
}

void TFormBishopStock::WriteStock(const std::array<std::string, StockTextCount>& texts, const std::string& herdFodder)
{
    for (const StockLabel& stock : StockLabels)
        WriteLabel(Control<QLabel>(stock.label), QString::fromStdString(texts[At(stock.text)]));
    WriteLabel(Control<QLabel>("LabelStockProductionHerdFodder"), QString::fromStdString(herdFodder));
}

} // namespace havlo
