#include "Stock.h"

#include "WindowSet.h"

namespace havlo {

namespace {

using enum ControlKind;

ControlList StockControls(bool bishop)
{
    ControlList controls{
        {"GroupBoxStock", GroupBox, "", 32, 24, 329, 145, "Your Stock", 0},
        {"LabelStockBox", Label, "GroupBoxStock", 8, 24, 171, 16, "You have the following stock:"},
        {"LabelStockBoxCattleNumbers", Label, "GroupBoxStock", 80, 48, 0, 0, ""},
        {"LabelStockBoxCattle", Label, "GroupBoxStock", 136, 48, 34, 16, "Cattle"},
        {"LabelStockBoxCaprineNumbers", Label, "GroupBoxStock", 88, 72, 0, 0, ""},
        {"LabelStockBoxCaprine", Label, "GroupBoxStock", 136, 72, 105, 16, "Sheep and Goats"},
        {"LabelStockBoxOthers", Label, "GroupBoxStock", 16, 104, 272, 16, "and a horse, a couple of pigs and some dogs."},
        {"GroupBoxStockAssumptions", GroupBox, "", 32, 192, 329, 209, "Stock Production", 1},
        {"LabelStockProductionFertilityRate", Label, "GroupBoxStockAssumptions", 8, 32, 205, 16,
         "Your animals have a fertility rate of:"},
        {"LabelStockProductionFertilityAmount", Label, "GroupBoxStockAssumptions", 224, 32, 26, 16, "75%"},
        {"LabelStockProductionFertilityOut", Label, "GroupBoxStockAssumptions", 232, 32, 0, 0, ""},
        {"LabelStockProductionFodder", Label, "GroupBoxStockAssumptions", 8, 72, 236, 16,
         "Your stock requires the following fodder:"},
        {"LabelStockProductionCattleFodder", Label, "GroupBoxStockAssumptions", 88, 104, 34, 16, "Cattle"},
        {"LabelStockProductionCattleFodderAmount", Label, "GroupBoxStockAssumptions", 144, 104, 28, 16, "4400"},
        {"LabelStockProductionfodderrate", Label, "GroupBoxStockAssumptions", 176, 104, 48, 16, "kg/year"},
        {"LabelStockProductionCaprineFodder", Label, "GroupBoxStockAssumptions", 24, 128, 105, 16, "Sheep and Goats"},
        {"LabelStockProductionCaprineFodderAmount", Label, "GroupBoxStockAssumptions", 152, 128, 21, 16, "700"},
        {"LabelStockProductionfodderrate2", Label, "GroupBoxStockAssumptions", 176, 128, 48, 16, "kg/year"},
        {"BitBtnStockProductionHelpFertility", Button, "GroupBoxStockAssumptions", 128, 168, 49, 25, "?", 0, 0,
         Look::HelpButton, "Help on stock production"},
    };
    if (bishop) {
        Row(controls, "LabelStockBoxCattleNumbers").name = "";
        Row(controls, "LabelStockBoxCaprineNumbers").name = "";
        Row(controls, "LabelStockBoxCattle") = {"LabelStockBoxCattle", Label, "GroupBoxStock", 35, 48, 0, 0, ""};
        Row(controls, "LabelStockBoxCaprine") = {"LabelStockBoxCaprine", Label, "GroupBoxStock", 32, 80, 0, 0, ""};
        for (const char* amount : {"LabelStockProductionFertilityAmount", "LabelStockProductionCattleFodderAmount",
                                   "LabelStockProductionCaprineFodderAmount"})
            Row(controls, amount).text = "";
        // The herd's yearly fodder need, between the fodder lines and the "?".
        controls.insert(controls.end() - 1, {"LabelStockProductionHerdFodder", Label, "GroupBoxStockAssumptions", 8,
                                             152, 0, 0, ""});
    }
    return controls;
}

} // namespace

TStockForm::TStockForm(FarmKind kind)
    : TForm(WindowSpec(NamesOf(kind).stock), StockControls(kind == FarmKind::Bishop))
{
}

} // namespace havlo
