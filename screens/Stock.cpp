/*
 * Describes the stock windows as data: a table of controls in two group boxes, the herd above and
 * its production figures below, and a form constructor that hands such a table to TForm along with
 * the frame. The table is built afresh on each call and returned by value, so a window that
 * differs can edit its own copy before passing it on. Where no list is passed, the constructor's
 * default argument supplies the table as it stands.
 */
#include "Stock.h"

#include <utility>

namespace havlo {

// Row names are lookup keys: the bishop's window finds rows here through Row and changes them, so
// a renamed row must be renamed there too. The "?" button has to stay last, because that window
// inserts its extra line just before the final row. QT_TRANSLATE_NOOP only marks a string for
// extraction and yields the literal unchanged; plain figures such as "4400" are left unmarked.
ControlList StockControls()
{
    using enum ControlKind;
    // Child positions count from their group box, not from the window: "Cattle" at {136, 48} in
    // the box at {32, 24} lies at 168, 72 in the window. Tab orders also restart in each parent,
    // so the "?" button has 0 although its box has 1. Labels that start without text give no size,
    // since a Label follows its text.
    return {
        {.name = "GroupBoxStock", .kind = GroupBox, .place = {32, 24}, .size = {329, 145},
         .text = QT_TRANSLATE_NOOP("Windows", "Your Stock"), .tabOrder = 0},
        {.name = "LabelStockBox", .kind = Label, .parent = "GroupBoxStock", .place = {8, 24}, .size = {171, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "You have the following stock:")},
        {.name = "LabelStockBoxCattleNumbers", .kind = Label, .parent = "GroupBoxStock", .place = {80, 48}},
        {.name = "LabelStockBoxCattle", .kind = Label, .parent = "GroupBoxStock", .place = {136, 48}, .size = {34, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Cattle")},
        {.name = "LabelStockBoxCaprineNumbers", .kind = Label, .parent = "GroupBoxStock", .place = {88, 72}},
        {.name = "LabelStockBoxCaprine", .kind = Label, .parent = "GroupBoxStock", .place = {136, 72},
         .size = {105, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Sheep and Goats")},
        {.name = "LabelStockBoxOthers", .kind = Label, .parent = "GroupBoxStock", .place = {16, 104},
         .size = {272, 16}, .text = QT_TRANSLATE_NOOP("Windows", "and a horse, a couple of pigs and some dogs.")},
        {.name = "GroupBoxStockAssumptions", .kind = GroupBox, .place = {32, 192}, .size = {329, 209},
         .text = QT_TRANSLATE_NOOP("Windows", "Stock Production"), .tabOrder = 1},
        {.name = "LabelStockProductionFertilityRate", .kind = Label, .parent = "GroupBoxStockAssumptions",
         .place = {8, 32}, .size = {205, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Your animals have a fertility rate of:")},
        {.name = "LabelStockProductionFertilityAmount", .kind = Label, .parent = "GroupBoxStockAssumptions",
         .place = {224, 32}, .size = {26, 16}, .text = "75", .percent = true},
        {.name = "LabelStockProductionFertilityOut", .kind = Label, .parent = "GroupBoxStockAssumptions",
         .place = {232, 32}, .follows = "LabelStockProductionFertilityAmount"},
        {.name = "LabelStockProductionFodder", .kind = Label, .parent = "GroupBoxStockAssumptions", .place = {8, 72},
         .size = {236, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Your stock requires the following fodder:")},
        {.name = "LabelStockProductionCattleFodder", .kind = Label, .parent = "GroupBoxStockAssumptions",
         .place = {88, 104}, .size = {34, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Cattle")},
        {.name = "LabelStockProductionCattleFodderAmount", .kind = Label, .parent = "GroupBoxStockAssumptions",
         .place = {144, 104}, .size = {28, 16}, .text = "4400"},
        {.name = "LabelStockProductionfodderrate", .kind = Label, .parent = "GroupBoxStockAssumptions",
         .place = {176, 104}, .size = {48, 16}, .text = QT_TRANSLATE_NOOP("Windows", "kg/year"),
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "kg a year"),
         .follows = "LabelStockProductionCattleFodderAmount"},
        {.name = "LabelStockProductionCaprineFodder", .kind = Label, .parent = "GroupBoxStockAssumptions",
         .place = {24, 128}, .size = {105, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Sheep and Goats")},
        {.name = "LabelStockProductionCaprineFodderAmount", .kind = Label, .parent = "GroupBoxStockAssumptions",
         .place = {152, 128}, .size = {21, 16}, .text = "700"},
        {.name = "LabelStockProductionfodderrate2", .kind = Label, .parent = "GroupBoxStockAssumptions",
         .place = {176, 128}, .size = {48, 16}, .text = QT_TRANSLATE_NOOP("Windows", "kg/year"),
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "kg a year"),
         .follows = "LabelStockProductionCaprineFodderAmount"},
        {.name = "BitBtnStockProductionHelpFertility", .kind = Button, .parent = "GroupBoxStockAssumptions",
         .place = {128, 168}, .size = {49, 25}, .text = "?", .tabOrder = 0, .look = Look::Bold,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Help on stock production")},
    };
}

// The kind decides only the window's name, through NamesOf; the caller gives the place, and the
// rest of the frame is fixed here. The list is taken by value and moved on to TForm, which spares
// a second copy of the rows.
TStockForm::TStockForm(FarmKind kind, Place place, ControlList controls)
    : TForm({.name = NamesOf(kind).stock,
             .caption = QT_TRANSLATE_NOOP("Windows", "Your Stock"),
             .place = place,
             .size = {450, 456},
             .closesWithEscape = true},
            std::move(controls))
{
}

} // namespace havlo
