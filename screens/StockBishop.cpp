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

// The bishop's herd lines stand further left and hold the number and the kind
// in one text; the two number labels bear no names here and stay empty. The
// amounts are empty until the bishop's stock is written.
ControlList BishopStockControls()
{
    using enum ControlKind;
    ControlList controls = StockControls();
    Row(controls, "LabelStockBoxCattleNumbers").name = "";
    Row(controls, "LabelStockBoxCaprineNumbers").name = "";
    Row(controls, "LabelStockBoxCattle") = {.name = "LabelStockBoxCattle", .kind = Label, .parent = "GroupBoxStock",
                                            .place = {35, 48}};
    Row(controls, "LabelStockBoxCaprine") = {.name = "LabelStockBoxCaprine", .kind = Label,
                                             .parent = "GroupBoxStock", .place = {32, 80}};
    for (const char* amount : {"LabelStockProductionFertilityAmount", "LabelStockProductionCattleFodderAmount",
                               "LabelStockProductionCaprineFodderAmount"})
        Row(controls, amount).text = "";
    // The herd's yearly fodder need, midway between the fodder lines and the "?".
    controls.insert(controls.end() - 1, {.name = "LabelStockProductionHerdFodder", .kind = Label,
                                         .parent = "GroupBoxStockAssumptions", .place = {8, 148}});
    return controls;
}

} // namespace

TFormBishopStock::TFormBishopStock(GameState&, WindowSet&)
    : TStockForm(FarmKind::Bishop, {.left = 281, .top = 159}, BishopStockControls())
{
}

void TFormBishopStock::WriteStock(const std::array<std::string, StockTextCount>& texts, const std::string& herdFodder)
{
    for (const StockLabel& stock : StockLabels)
        WriteLabel(Control<QLabel>(stock.label), QString::fromStdString(texts[At(stock.text)]));
    WriteLabel(Control<QLabel>("LabelStockProductionHerdFodder"), QString::fromStdString(herdFodder));
}

} // namespace havlo
