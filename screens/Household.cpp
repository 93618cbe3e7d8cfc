#include "Household.h"

#include <QPushButton>

#include "Community.h"
#include "Failure.h"
#include "WindowSet.h"

namespace havlo {

namespace {

using enum ControlKind;

ControlList HouseholdControls(FarmKind kind)
{
    ControlList controls{
        {"ImageHouse", Picture, "", 56, 32, 257, 217},
        {"LabelHouseImage", Label, "", 88, 48, 81, 16, "House Image"},
        {"LabelDate", Label, "", 128, 8, 0, 0, "The Year is 1050"},
        {"GroupBoxHousehold", GroupBox, "", 56, 264, 257, 89, "Your Household", 0},
        {"LabelHouseholdNumber", Label, "GroupBoxHousehold", 8, 24, 0, 0, "Numbers in household"},
        {"LabelHouseholdBoxReqResources", Label, "GroupBoxHousehold", 8, 56, 85, 16, "Food Needed"},
        {"ButtonDistrictGo", Button, "", 88, 448, 169, 25, "View Your Community", 1},
        {"ButtonStockGo", Button, "", 88, 408, 169, 25, "View Your Land", 2},
        {"ButtonHouseholdInfo", Button, "", 120, 208, 129, 25, "More Information...", 3},
        {"ButtonStockDetails", Button, "", 88, 368, 169, 25, "View Stock Details", 4},
        {"GroupBoxDecision", GroupBox, "", 336, 24, 345, 449, "Your Decisions", 5},
        {"LabelDecisionQuestion", Label, "GroupBoxDecision", 8, 24, 238, 16, "How many of your stock to cull this year?"},
        {"EditCowCull", Edit, "GroupBoxDecision", 8, 48, 121, 24, "", 0, 0, Look::Window, "Cows to cull"},
        {"LabelDecisionCowCull", Label, "GroupBoxDecision", 136, 56, 33, 16, "Cows"},
        {"EditCaprineCull", Edit, "GroupBoxDecision", 8, 80, 121, 24, "", 1, 0, Look::Window, "Sheep and goats to cull"},
        {"LabelDecisionCaprineCull", Label, "GroupBoxDecision", 136, 88, 105, 16, "Sheep and Goats"},
        {"ButtonDecision", Button, "GroupBoxDecision", 64, 120, 75, 25, "Cull", 2},
        {"BitBtnDecisionCullHelp", Button, "GroupBoxDecision", 160, 120, 41, 25, "?", 7, 0, Look::HelpButton,
         "Help on culling"},
        {"LabelDecisionResult", Label, "GroupBoxDecision", 8, 168, 244, 16, "You will need wild resources. How many?"},
        {"EditDecisionBoxSeals", Edit, "GroupBoxDecision", 16, 192, 121, 24, "", 4, 0, Look::Window, "Seals to catch"},
        {"LabelDecisionSeals", Label, "GroupBoxDecision", 144, 200, 35, 16, "Seals"},
        {"EditDecisionCaribou", Edit, "GroupBoxDecision", 16, 224, 121, 24, "", 5, 0, Look::Window, "Caribou to catch"},
        {"LabelDecisionCaribou", Label, "GroupBoxDecision", 144, 232, 47, 16, "Caribou"},
        {"ButtonDecisionCatch", Button, "GroupBoxDecision", 64, 264, 75, 25, "Catch", 6},
        {"BitBtnDecisionHelpCatch", Button, "GroupBoxDecision", 168, 264, 41, 25, "?", 8, 0, Look::HelpButton,
         "Help on hunting"},
        {"LabelDecisionIncome", Label, "GroupBoxDecision", 8, 304, 195, 16, "Your income from your tenants is:"},
        {"LabelDecisionTax", Label, "GroupBoxDecision", 8, 336, 222, 16, "Your outgoings from taxes (tithes) are:"},
        {"LabelDecisionAnalysis", Label, "GroupBoxDecision", 8, 368, 222, 16, "Your balance at the end of the year is:"},
        {"ButtonDecisionNextYearGo", Button, "GroupBoxDecision", 64, 400, 153, 25, "Survive to next year ...?", 3},
    };
    if (kind == FarmKind::Bishop) {
        Row(controls, "LabelDate") = {"LabelDate", Label, "", 444, 488, 0, 0, "", -1, 0, Look::Large17};
        Row(controls, "LabelHouseholdNumber").text = "";
    }
    return controls;
}

} // namespace

THouseholdForm::THouseholdForm(FarmKind kind, WindowSet& windows)
    : TForm(WindowSpec(NamesOf(kind).household), HouseholdControls(kind)), kind_(kind),
      windows_(windows)
{
}

void THouseholdForm::Wire()
{
    Control<QPushButton>("ButtonDistrictGo")->setFocus();
    OnClick(Control<QPushButton>("ButtonStockDetails"), this, &THouseholdForm::ButtonStockDetailsClick);
    OnClick(Control<QPushButton>("ButtonStockGo"), this, &THouseholdForm::ButtonStockGoClick);
    OnClick(Control<QPushButton>("ButtonDistrictGo"), this, &THouseholdForm::ButtonDistrictGoClick);
    OnClick(Control<QPushButton>("ButtonDecisionNextYearGo"), this, &THouseholdForm::ButtonDecisionNextYearGoClick);
}

void THouseholdForm::ButtonStockDetailsClick() { windows_.Stock(kind_)->ShowForm(); }
void THouseholdForm::ButtonStockGoClick() { windows_.Land(kind_)->ShowForm(); }
void THouseholdForm::ButtonDistrictGoClick() { windows_.FormCommunity->ShowForm(); }

} // namespace havlo
