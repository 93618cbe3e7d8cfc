/*
 * Makes the bishop's stock window from the shared table: a private copy is edited before the form
 * is built, and WriteStock later fills the labels left blank. The two steps are tied together by
 * control names, so a name changed in one must change in the other.
 */
#include "StockBishop.h"

#include <QLabel>
#include <QString>

namespace havlo {

namespace {

// The bishop's herd lines stand further left and hold the number and the kind
// in one text, the number labels unnamed and empty; the amounts empty until written.
ControlList BishopStockControls()
{
    using enum ControlKind;
    ControlList controls = StockControls();
    Row(controls, "LabelStockBoxCattleNumbers").name = "";
    Row(controls, "LabelStockBoxCaprineNumbers").name = "";
    // Assigning a whole row resets whatever is not repeated, here the size and the "Cattle" text;
    // the name is repeated because WriteStock looks the label up by it.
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

// Each call overwrites all six labels, so nothing of an earlier call remains; an empty
// herdFodderNeed blanks its line instead of leaving a sentence without a number.
void TFormBishopStock::WriteStock(const std::array<std::string, StockTextCount>& figures,
                                  const std::string& herdFodderNeed)
{
    const auto figure = [&](StockText text) { return QString::fromStdString(figures[At(text)]); };
    WriteLabel(Control<QLabel>("LabelStockProductionCattleFodderAmount"), figure(StockText::CattleFodder));
    WriteLabel(Control<QLabel>("LabelStockProductionCaprineFodderAmount"), figure(StockText::CaprineFodder));
    WriteLabel(Control<QLabel>("LabelStockProductionFertilityAmount"), Percent(figure(StockText::FertilityRate)));
    WriteLabel(Control<QLabel>("LabelStockBoxCattle"), tr("%1    Cattle").arg(figure(StockText::Cattle)));
    WriteLabel(Control<QLabel>("LabelStockBoxCaprine"), tr("%1    Sheep and Goats").arg(figure(StockText::Caprines)));
    WriteLabel(Control<QLabel>("LabelStockProductionHerdFodder"),
               herdFodderNeed.empty() ? QString()
                                      : tr("Your herd needs %1 kg of fodder a year")
                                            .arg(QString::fromStdString(herdFodderNeed)));
}

} // namespace havlo
