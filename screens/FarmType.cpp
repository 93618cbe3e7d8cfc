#include "FarmType.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "FarmBishop.h"
#include "Failure.h"
#include "Household.h"

namespace havlo {

namespace {

using enum ControlKind;

const FormSpec ChooserFrame{
    .name = "FormFarmType",
    .caption = QT_TRANSLATE_NOOP("Windows", "Farm Type?"),
    .place = {566, 98},
    .size = {256, 177},
    .clientSize = true,
    .border = Border::Dialog,
};

ControlList ChooserControls()
{
    return {
        // The box has no caption; its label names the ranks it holds, so that a
        // screen reader says it as the focus comes to a rank.
        {.name = "GroupBoxFarmType", .kind = GroupBox, .place = {0, 0}, .size = {256, 177},
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Choose Your Farm Type:")},
        {.name = "LabelChoose", .kind = FixedLabel, .parent = "GroupBoxFarmType", .place = {32, 16}, .size = {193, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Choose Your Farm Type:"), .look = Look::Bold},
        {.name = "RadioButtonBishop", .kind = RadioButton, .parent = "GroupBoxFarmType", .place = {48, 48},
         .size = {113, 17}, .text = QT_TRANSLATE_NOOP("Windows", "Bishop"), .tabOrder = 0},
        {.name = "RadioButtonChief", .kind = RadioButton, .parent = "GroupBoxFarmType", .place = {48, 80},
         .size = {113, 17}, .text = QT_TRANSLATE_NOOP("Windows", "Chief"), .tabOrder = 1},
        {.name = "RadioButtonBondi", .kind = RadioButton, .parent = "GroupBoxFarmType", .place = {48, 112},
         .size = {113, 17}, .text = QT_TRANSLATE_NOOP("Windows", "Bondi"), .tabOrder = 2},
        {.name = "RadioButtonPoor", .kind = RadioButton, .parent = "GroupBoxFarmType", .place = {48, 144},
         .size = {113, 17}, .text = QT_TRANSLATE_NOOP("Windows", "Poor"), .tabOrder = 3},
    };
}

} // namespace

TFormFarmType::TFormFarmType(GameState&, WindowSet& windows)
    : TForm(ChooserFrame, ChooserControls()), windows_(windows), group_(new QButtonGroup(this))
{
}

void TFormFarmType::Wire()
{
    for (FarmKind kind : FarmKinds)
        group_->addButton(&Control<QRadioButton>(NamesOf(kind).radioButton), static_cast<int>(kind));
    // A handler runs only when its button turns selected, by mouse or arrow
    // keys; pressing the selected button again runs nothing. In FarmKind's order:
    static constexpr void (TFormFarmType::*Clicks[])() = {
        &TFormFarmType::RadioButtonBishopClick, &TFormFarmType::RadioButtonChiefClick,
        &TFormFarmType::RadioButtonBondiClick, &TFormFarmType::RadioButtonPoorClick};
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            RunHandler([this, id] { (this->*Clicks[id])(); });
    });
    // The first rank has the focus, none chosen, so that the arrows and Space choose at once.
    Control<QRadioButton>(NamesOf(FarmKind::Bishop).radioButton).setFocus();
}

void TFormFarmType::ShowOnly(FarmKind kind)
{
    // Shown before the others are hidden, so that a failure while showing it leaves the other
    // households as they were.
    windows_.Household(kind)->ShowForm();
    for (FarmKind other : FarmKinds)
        if (other != kind)
            windows_.Household(other)->hide();
}

void TFormFarmType::RadioButtonBishopClick()
{
    // This may come before the window's first show: WriteDate reaches the label through Control,
    // which builds the controls if they do not exist yet.
    windows_.FormBishopHousehold->WriteDate(tr("The year is 1050"));
    ShowOnly(FarmKind::Bishop);
}

void TFormFarmType::RadioButtonChiefClick() { ShowOnly(FarmKind::Chief); }
void TFormFarmType::RadioButtonBondiClick() { ShowOnly(FarmKind::Bondi); }
void TFormFarmType::RadioButtonPoorClick() { ShowOnly(FarmKind::Poor); }

} // namespace havlo
