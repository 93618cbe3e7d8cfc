#include "FarmType.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "FarmBishop.h"
#include "Failure.h"
#include "Household.h"
#include "WindowSet.h"

namespace havlo {

namespace {

using enum ControlKind;

ControlList ChooserControls()
{
    return {
        {"GroupBoxFarmType", GroupBox, "", 0, 0, 256, 177, ""},
        {"LabelChoose", FixedLabel, "GroupBoxFarmType", 32, 16, 193, 16, "Choose Your Farm Type:", -1, 0, Look::Bold},
        {"RadioButtonBishop", RadioButton, "GroupBoxFarmType", 48, 48, 113, 17, "Bishop", 0},
        {"RadioButtonChief", RadioButton, "GroupBoxFarmType", 48, 80, 113, 17, "Chief", 1},
        {"RadioButtonBondi", RadioButton, "GroupBoxFarmType", 48, 112, 113, 17, "Bondi", 2},
        {"RadioButtonPoor", RadioButton, "GroupBoxFarmType", 48, 144, 113, 17, "Poor", 3},
    };
}

} // namespace

TFormFarmType::TFormFarmType(GameState&, WindowSet& windows)
    : TForm(WindowSpec("FormFarmType"), ChooserControls()), windows_(windows), group_(new QButtonGroup(this))
{
}

void TFormFarmType::Wire()
{
    static constexpr void (TFormFarmType::*Handlers[])() = {
        &TFormFarmType::RadioButtonBishopClick, &TFormFarmType::RadioButtonChiefClick,
        &TFormFarmType::RadioButtonBondiClick, &TFormFarmType::RadioButtonPoorClick};
    for (FarmKind kind : FarmKinds)
        group_->addButton(Control<QRadioButton>(NamesOf(kind).radioButton), static_cast<int>(kind));
    // A handler runs only when its button turns selected, by mouse or arrow
    // keys; pressing the selected button again runs nothing.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            RunHandler([&] { (this->*Handlers[id])(); });
    });
    // No radio button has the focus when the chooser first opens.
    setFocus();
}

void TFormFarmType::ShowOnly(FarmKind kind)
{
    windows_.Household(kind)->ShowForm();
    for (FarmKind other : FarmKinds)
        if (other != kind)
            windows_.Household(other)->HideForm();
}

void TFormFarmType::RadioButtonBishopClick()
{
    WriteLabel(*windows_.FormBishopHousehold->Control<QLabel>("LabelDate"), QStringLiteral("The year is 1050"));
    ShowOnly(FarmKind::Bishop);
}

void TFormFarmType::RadioButtonChiefClick() { ShowOnly(FarmKind::Chief); }
void TFormFarmType::RadioButtonBondiClick() { ShowOnly(FarmKind::Bondi); }
void TFormFarmType::RadioButtonPoorClick() { ShowOnly(FarmKind::Poor); }

} // namespace havlo
