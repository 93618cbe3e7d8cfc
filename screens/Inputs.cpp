#include "Inputs.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "FarmType.h"
#include "Failure.h"
#include "GameState.h"
#include "Scenario.h"
#include "WindowSet.h"

namespace havlo {

namespace {

using enum ControlKind;

ControlList InputControls()
{
    return {
        {"LabelInputTitle", Label, "", 0, 8, 328, 20, "Key variables to explore QUERNSET II", -1, 0, Look::BoldItalic17},
        {"ButtonDefaultValues", Button, "", 352, 8, 169, 25, "Apply Default Values", 14},
        {"LabelInputFodder", Label, "", 16, 40, 134, 16, "Fodder Requirements:"},
        {"LabelInputFodderCattle", Label, "", 88, 72, 34, 16, "Cattle"},
        {"EditInputCattleFodder", Edit, "", 136, 64, 41, 24, "", 0, 0, Look::Window,
         "Cattle fodder, kg/year for a mature lactating adult"},
        {"LabelInputCattle", Label, "", 192, 72, 195, 16, "kg/year for mature lactating adult"},
        {"LabelInputCaprineFodder", Label, "", 24, 104, 105, 16, "Sheep and Goats"},
        {"EditInputCaprineFodder", Edit, "", 136, 96, 41, 24, "", 1, 0, Look::Window,
         "Sheep and goat fodder, kg/year per mature lactating adult"},
        {"LabelInputCaprine", Label, "", 192, 104, 200, 16, "kg/year per mature lactating adult"},
        {"LabelInputStockFertility", Label, "", 32, 144, 134, 16, "Stock Fertility Rate (%)"},
        {"EditInputStockFertilityRate", Edit, "", 176, 136, 41, 24, "", 13, 0, Look::Window, "Stock fertility rate, %"},
        {"LabelInputPasture", Label, "", 16, 184, 180, 16, "Condition of available pasture:"},
        {"EditInputPastureArea", Edit, "", 96, 208, 33, 24, "", 2, 3, Look::Window,
         "Pasture area, % of maximum possible pasture area"},
        {"LabelInputPastureArea", Label, "", 144, 216, 220, 16, "% of maximum possible pasture area"},
        {"EditInputPastureYield", Edit, "", 96, 240, 33, 24, "", 3, 3, Look::Window,
         "Pasture yield, % of maximum normal yield"},
        {"LabelInputPastureYield", Label, "", 144, 248, 162, 16, "% of maximum normal yield"},
        {"LabelInputHouseholdSize", Label, "", 24, 280, 95, 16, "Household Size"},
        {"LabelInputHousehold", Label, "", 24, 304, 214, 16, "Modelled human floor area of about "},
        {"EditInputHouseholdFloor", Edit, "", 248, 296, 33, 24, "", 4, 3, Look::Window,
         "Household floor area, square metres per person of the hall"},
        {"LabelInputHousehold2", Label, "", 288, 304, 141, 16, " sq. m/person/hall area"},
        {"LabelInputCommunity", Label, "", 32, 344, 155, 16, "Community characteristics"},
        {"LabelInputChiefsFarms", Label, "", 40, 376, 171, 16, "Number of Chief Households"},
        {"EditInputChiefNo", Edit, "", 224, 368, 25, 24, "", 5, 2, Look::Window, "Number of chief households"},
        {"LabelInputRentCollection", Label, "", 264, 376, 85, 16, "which collects "},
        {"EditInputChiefFarmRents", Edit, "", 352, 368, 33, 24, "", 8, 3, Look::Window,
         "Chief households' share, % of farm rents"},
        {"LabelInputChiefFarmRents", Label, "", 392, 376, 87, 16, "% of farm rents"},
        {"LabelInputBondiFarms", Label, "", 40, 408, 176, 16, "Number of Bondi Households"},
        {"EditInputBondiNo", Edit, "", 224, 400, 25, 24, "", 6, 2, Look::Window, "Number of bondi households"},
        {"LabelInputrentCollection2", Label, "", 264, 408, 75, 16, "which collect"},
        {"EditInputBondiFarmRents", Edit, "", 352, 400, 33, 24, "", 9, 3, Look::Window,
         "Bondi households' share, % of farm rents"},
        {"LabelInputBondiFarmRent", Label, "", 392, 408, 87, 16, "% of farm rents"},
        {"LabelInputPoorNo", Label, "", 40, 440, 183, 16, "Number of Tenant Households"},
        {"EditInputPoorNo", Edit, "", 224, 432, 25, 24, "", 7, 2, Look::Window, "Number of tenant households"},
        {"LabelInputCommunityTitheLevel", Label, "", 56, 488, 135, 16, "Community Tithe Level"},
        {"EditInputCommunityTithes", Edit, "", 200, 480, 33, 24, "", 10, 3, Look::Window,
         "Community tithe level, % of domestic production"},
        {"LabelCommunityTithe", Label, "", 240, 488, 150, 16, "% of domestic production"},
        {"LabelInputCommunityRentLevel", Label, "", 56, 528, 133, 16, "Community Rent Level"},
        {"EditInputCommunityRents", Edit, "", 200, 520, 33, 24, "", 11, 3, Look::Window,
         "Community rent level, % of domestic production"},
        {"LabelInputCommunityRents", Label, "", 240, 528, 150, 16, "% of domestic production"},
        {"ButtonInputStart", Button, "", 184, 568, 75, 25, "Start", 12},
    };
}

// The text box of each scenario field, in the field order.
constexpr const char* ScenarioBoxes[] = {
    "EditInputCattleFodder", "EditInputCaprineFodder", "EditInputStockFertilityRate", "EditInputPastureArea",
    "EditInputPastureYield", "EditInputHouseholdFloor", "EditInputChiefNo",           "EditInputChiefFarmRents",
    "EditInputBondiNo",      "EditInputBondiFarmRents", "EditInputPoorNo",            "EditInputCommunityTithes",
    "EditInputCommunityRents",
};
static_assert(std::size(ScenarioBoxes) == ScenarioFieldCount);

void ShowConversionFailure()
{
    // No parent: the box is centred on the screen, not on the input window.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                    QStringLiteral("Please fill all the boxes with numbers!"), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ConversionErrorBox"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

TFormInput::TFormInput(GameState& state, WindowSet& windows)
    : TForm(WindowSpec("FormInput"), InputControls()), state_(state), windows_(windows)
{
}

void TFormInput::Wire()
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i] = Control<QLineEdit>(ScenarioBoxes[i]);
    boxes_[0]->setFocus();
    OnClick(Control<QPushButton>("ButtonDefaultValues"), this, &TFormInput::ButtonDefaultValuesClick);
    OnClick(Control<QPushButton>("ButtonInputStart"), this, &TFormInput::ButtonInputStartClick);
}

void TFormInput::ButtonDefaultValuesClick()
{
    const ScenarioTexts texts = ApplyDefaults();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(texts[i]));
}

void TFormInput::ButtonInputStartClick()
{
    ScenarioTexts texts;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        texts[i] = boxes_[i]->text().toStdString();
    try {
        ReadScenario(state_.Scenario, texts);
    } catch (const ConversionError&) {
        ShowConversionFailure();
        return;
    }
    HideForm();
    windows_.FormFarmType->ShowForm();
}

} // namespace havlo
