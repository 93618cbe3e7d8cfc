/*
 * Lays out the household window the ranks share and leads from it to the stock, land and community
 * windows. The control list is plain data handed to the base form, which makes the widgets from it
 * later, when the window is first shown or a control is first reached. Wire then finds the buttons
 * by name and connects them. The rank given at construction is kept, since the stock and land
 * handlers need it to pick the window to open.
 */
#include "Household.h"

#include <QPushButton>

#include <utility>

#include "Community.h"
#include "OnClick.h"

namespace havlo {

// The names are keys: Wire finds its buttons by them, and a child row names its group box by them.
// A group box has to stand before its children, or BuildControls throws, as it does for two
// controls of one name. A child's place counts from its group box: EditCowCull at {8, 48} in the
// box at {336, 24} stands at {344, 72} in the window. The size of a Label row has no effect,
// because such a label is fitted to its text.
ControlList HouseholdControls()
{
    using enum ControlKind;
    // Tab order counts afresh within each parent, and a group box's stops take the place of the
    // box. The chain therefore runs through the four buttons on the left (1 to 4) and then enters
    // GroupBoxDecision (5), where ButtonDecisionNextYearGo (3) comes before the seals box (4),
    // although it stands at the bottom. Row order decides what lies on top: LabelHouseImage and
    // ButtonHouseholdInfo overlap ImageHouse and would be covered by it if they came first. The
    // "?" buttons carry an accessible name, as their caption alone says nothing about their
    // subject.
    return {
        {.name = "ImageHouse", .kind = Picture, .place = {56, 32}, .size = {257, 217}},
        {.name = "LabelHouseImage", .kind = Label, .place = {88, 48}, .size = {81, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "House Image")},
        {.name = "LabelDate", .kind = Label, .place = {128, 8},
         .text = QT_TRANSLATE_NOOP("Windows", "The Year is 1050")},
        {.name = "GroupBoxHousehold", .kind = GroupBox, .place = {56, 264}, .size = {257, 89},
         .text = QT_TRANSLATE_NOOP("Windows", "Your Household"), .tabOrder = 0},
        {.name = "LabelHouseholdNumber", .kind = Label, .parent = "GroupBoxHousehold", .place = {8, 24},
         .text = QT_TRANSLATE_NOOP("Windows", "Numbers in household")},
        {.name = "LabelHouseholdBoxReqResources", .kind = Label, .parent = "GroupBoxHousehold", .place = {8, 56},
         .size = {85, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Food Needed")},
        {.name = "ButtonDistrictGo", .kind = Button, .place = {88, 448}, .size = {169, 25},
         .text = QT_TRANSLATE_NOOP("Windows", "View Your Community"), .tabOrder = 1},
        // Named for the stock, it opens the land window.
        {.name = "ButtonStockGo", .kind = Button, .place = {88, 408}, .size = {169, 25},
         .text = QT_TRANSLATE_NOOP("Windows", "View Your Land"), .tabOrder = 2},
        {.name = "ButtonHouseholdInfo", .kind = Button, .place = {120, 208}, .size = {129, 25},
         .text = QT_TRANSLATE_NOOP("Windows", "More Information..."), .tabOrder = 3},
        {.name = "ButtonStockDetails", .kind = Button, .place = {88, 368}, .size = {169, 25},
         .text = QT_TRANSLATE_NOOP("Windows", "View Stock Details"), .tabOrder = 4},
        {.name = "GroupBoxDecision", .kind = GroupBox, .place = {336, 24}, .size = {345, 449},
         .text = QT_TRANSLATE_NOOP("Windows", "Your Decisions"), .tabOrder = 5},
        {.name = "LabelDecisionQuestion", .kind = Label, .parent = "GroupBoxDecision", .place = {8, 24},
         .size = {238, 16}, .text = QT_TRANSLATE_NOOP("Windows", "How many of your stock to cull this year?")},
        {.name = "EditCowCull", .kind = Edit, .parent = "GroupBoxDecision", .place = {8, 48}, .size = {121, 24},
         .tabOrder = 0, .accessibleName = QT_TRANSLATE_NOOP("Windows", "Cows to cull")},
        {.name = "LabelDecisionCowCull", .kind = Label, .parent = "GroupBoxDecision", .place = {136, 56},
         .size = {33, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Cows")},
        {.name = "EditCaprineCull", .kind = Edit, .parent = "GroupBoxDecision", .place = {8, 80}, .size = {121, 24},
         .tabOrder = 1, .accessibleName = QT_TRANSLATE_NOOP("Windows", "Sheep and goats to cull")},
        {.name = "LabelDecisionCaprineCull", .kind = Label, .parent = "GroupBoxDecision", .place = {136, 88},
         .size = {105, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Sheep and Goats")},
        {.name = "ButtonDecision", .kind = Button, .parent = "GroupBoxDecision", .place = {64, 120}, .size = {75, 25},
         .text = QT_TRANSLATE_NOOP("Windows", "Cull"), .tabOrder = 2},
        {.name = "BitBtnDecisionCullHelp", .kind = Button, .parent = "GroupBoxDecision", .place = {160, 120},
         .size = {41, 25}, .text = "?", .tabOrder = 7, .look = Look::Bold,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Help on culling")},
        {.name = "LabelDecisionResult", .kind = Label, .parent = "GroupBoxDecision", .place = {8, 168},
         .size = {244, 16}, .text = QT_TRANSLATE_NOOP("Windows", "You will need wild resources. How many?")},
        {.name = "EditDecisionBoxSeals", .kind = Edit, .parent = "GroupBoxDecision", .place = {16, 192},
         .size = {121, 24}, .tabOrder = 4, .accessibleName = QT_TRANSLATE_NOOP("Windows", "Seals to catch")},
        {.name = "LabelDecisionSeals", .kind = Label, .parent = "GroupBoxDecision", .place = {144, 200},
         .size = {35, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Seals")},
        {.name = "EditDecisionCaribou", .kind = Edit, .parent = "GroupBoxDecision", .place = {16, 224},
         .size = {121, 24}, .tabOrder = 5, .accessibleName = QT_TRANSLATE_NOOP("Windows", "Caribou to catch")},
        {.name = "LabelDecisionCaribou", .kind = Label, .parent = "GroupBoxDecision", .place = {144, 232},
         .size = {47, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Caribou")},
        {.name = "ButtonDecisionCatch", .kind = Button, .parent = "GroupBoxDecision", .place = {64, 264},
         .size = {75, 25}, .text = QT_TRANSLATE_NOOP("Windows", "Catch"), .tabOrder = 6},
        {.name = "BitBtnDecisionHelpCatch", .kind = Button, .parent = "GroupBoxDecision", .place = {168, 264},
         .size = {41, 25}, .text = "?", .tabOrder = 8, .look = Look::Bold,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Help on hunting")},
        {.name = "LabelDecisionIncome", .kind = Label, .parent = "GroupBoxDecision", .place = {8, 304},
         .size = {195, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Your income from your tenants is:")},
        {.name = "LabelDecisionTax", .kind = Label, .parent = "GroupBoxDecision", .place = {8, 336}, .size = {222, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Your outgoings from taxes (tithes) are:")},
        {.name = "LabelDecisionAnalysis", .kind = Label, .parent = "GroupBoxDecision", .place = {8, 368},
         .size = {222, 16}, .text = QT_TRANSLATE_NOOP("Windows", "Your balance at the end of the year is:")},
        {.name = "ButtonDecisionNextYearGo", .kind = Button, .parent = "GroupBoxDecision", .place = {64, 400},
         .size = {153, 25}, .text = QT_TRANSLATE_NOOP("Windows", "Survive to next year ...?"), .tabOrder = 3},
    };
}

// The rank chooses the window's name through NamesOf, while the caller gives caption and place. A
// rank whose household differs passes its own list, which must still hold the four buttons that
// Wire looks up.
THouseholdForm::THouseholdForm(FarmKind kind, const char* caption, Place place, WindowSet& windows,
                               ControlList controls)
    : TForm({.name = NamesOf(kind).household, .caption = caption, .place = place, .size = {705, 563}},
            std::move(controls)),
      kind_(kind), windows_(windows)
{
}

void THouseholdForm::Wire()
{
    // This is also the first stop of the tab chain: GroupBoxHousehold comes earlier in order but
    // holds labels only, so it adds no stop.
    Control<QPushButton>("ButtonDistrictGo").setFocus();
    OnClick(Control<QPushButton>("ButtonStockDetails"), this, &THouseholdForm::ButtonStockDetailsClick);
    OnClick(Control<QPushButton>("ButtonStockGo"), this, &THouseholdForm::ButtonStockGoClick); // the land
    OnClick(Control<QPushButton>("ButtonDistrictGo"), this, &THouseholdForm::ButtonDistrictGoClick);
    // The handler is virtual, so the pointer to the base method still reaches the override of a
    // derived household; in this class a press does nothing.
    OnClick(Control<QPushButton>("ButtonDecisionNextYearGo"), this, &THouseholdForm::ButtonDecisionNextYearGoClick);
}

// The household stays open behind the window it opens. A derived household may replace this
// handler, which the connection in Wire then follows.
void THouseholdForm::ButtonStockDetailsClick() { windows_.Stock(kind_)->ShowForm(); }
void THouseholdForm::ButtonStockGoClick() { windows_.Land(kind_)->ShowForm(); } // "View Your Land"
// One community window serves all ranks, so the rank plays no part here.
void THouseholdForm::ButtonDistrictGoClick() { windows_.FormCommunity->ShowForm(); }

} // namespace havlo
