/*
 * Collects the farm model's key variables from a form of text boxes and hands them to the game's
 * scenario. The boxes are kept in an array in field order, and both the defaults and the typed
 * texts travel as a ScenarioTexts with the same order, so one index means the same field
 * everywhere. Wire has to fill that array before either button handler runs. Start reads the texts
 * into the shared game state and moves on to the farm type window; a text that is no number keeps
 * the player here.
 */
#include "Inputs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "Failure.h"
#include "FarmType.h"
#include "GameState.h"
#include "OnClick.h"
#include "Speech.h"

namespace havlo {

namespace {

using enum ControlKind;

const FormSpec InputFrame{
    .name = "FormInput",
    .caption = QT_TRANSLATE_NOOP("Windows", "Input Form"),
    .place = {375, 82},
    .size = {556, 643},
};

// The order of the Edit rows is part of the logic: Wire numbers the boxes by it, so a row moved
// for looks alone would send its text to another field. Labels and buttons may stand anywhere
// between them, as they are not counted. The order is not that of the Tab key, which follows
// tabOrder: EditInputStockFertilityRate is the third Edit row, so its field index is 2, yet with
// tabOrder 13 it is reached after the Start button, which has 12.
ControlList InputControls()
{
    // A maxLength limits the characters and not the value: a percentage box of 3 still takes 999,
    // and letters too, so whether a text is a number is found out only on Start. A paste that
    // would go over the limit is refused whole rather than cut. Each box has an accessible name
    // that puts together the labels around it, since the unit and the subject are separate labels
    // on the screen.
    return {
        {.name = "LabelInputTitle", .kind = Label, .place = {0, 8}, .size = {328, 20},
         .text = QT_TRANSLATE_NOOP("Windows", "Key variables to explore QUERNSET II"), .look = Look::BoldItalic17},
        {.name = "ButtonDefaultValues", .kind = Button, .place = {352, 8}, .size = {169, 25},
         .text = QT_TRANSLATE_NOOP("Windows", "Apply Default Values"), .tabOrder = 14},
        {.name = "LabelInputFodder", .kind = Label, .place = {16, 40}, .size = {134, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Fodder Requirements:")},
        {.name = "LabelInputFodderCattle", .kind = Label, .place = {88, 72}, .size = {34, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Cattle")},
        {.name = "EditInputCattleFodder", .kind = Edit, .place = {136, 64}, .size = {41, 24}, .tabOrder = 0,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Cattle fodder, kg a year for a mature lactating adult")},
        {.name = "LabelInputCattle", .kind = Label, .place = {192, 72}, .size = {195, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "kg/year for mature lactating adult")},
        {.name = "LabelInputCaprineFodder", .kind = Label, .place = {24, 104}, .size = {105, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Sheep and Goats")},
        {.name = "EditInputCaprineFodder", .kind = Edit, .place = {136, 96}, .size = {41, 24}, .tabOrder = 1,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Sheep and goat fodder, kg a year per mature lactating adult")},
        {.name = "LabelInputCaprine", .kind = Label, .place = {192, 104}, .size = {200, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "kg/year per mature lactating adult")},
        {.name = "LabelInputStockFertility", .kind = Label, .place = {32, 144}, .size = {134, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Stock Fertility Rate (%)")},
        {.name = "EditInputStockFertilityRate", .kind = Edit, .place = {176, 136}, .size = {41, 24}, .tabOrder = 13,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Stock fertility rate, %")},
        {.name = "LabelInputPasture", .kind = Label, .place = {16, 184}, .size = {180, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Condition of available pasture:")},
        {.name = "EditInputPastureArea", .kind = Edit, .place = {96, 208}, .size = {33, 24}, .tabOrder = 2,
         .maxLength = 3,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Pasture area, % of maximum possible pasture area")},
        {.name = "LabelInputPastureArea", .kind = Label, .place = {144, 216}, .size = {220, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "% of maximum possible pasture area")},
        {.name = "EditInputPastureYield", .kind = Edit, .place = {96, 240}, .size = {33, 24}, .tabOrder = 3,
         .maxLength = 3, .accessibleName = QT_TRANSLATE_NOOP("Windows", "Pasture yield, % of maximum normal yield")},
        {.name = "LabelInputPastureYield", .kind = Label, .place = {144, 248}, .size = {162, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "% of maximum normal yield")},
        {.name = "LabelInputHouseholdSize", .kind = Label, .place = {24, 280}, .size = {95, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Household Size")},
        {.name = "LabelInputHousehold", .kind = Label, .place = {24, 304}, .size = {214, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Modelled human floor area of about ")},
        {.name = "EditInputHouseholdFloor", .kind = Edit, .place = {248, 296}, .size = {33, 24}, .tabOrder = 4,
         .maxLength = 3,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Household floor area, square metres for each person of the hall")},
        {.name = "LabelInputHousehold2", .kind = Label, .place = {288, 304}, .size = {141, 16},
         .text = QT_TRANSLATE_NOOP("Windows", " sq. m/person/hall area")},
        {.name = "LabelInputCommunity", .kind = Label, .place = {32, 344}, .size = {155, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Community characteristics")},
        {.name = "LabelInputChiefsFarms", .kind = Label, .place = {40, 376}, .size = {171, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Number of Chief Households")},
        {.name = "EditInputChiefNo", .kind = Edit, .place = {224, 368}, .size = {25, 24}, .tabOrder = 5,
         .maxLength = 2, .accessibleName = QT_TRANSLATE_NOOP("Windows", "Number of chief households")},
        {.name = "LabelInputRentCollection", .kind = Label, .place = {264, 376}, .size = {85, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "which collects ")},
        {.name = "EditInputChiefFarmRents", .kind = Edit, .place = {352, 368}, .size = {33, 24}, .tabOrder = 8,
         .maxLength = 3, .accessibleName = QT_TRANSLATE_NOOP("Windows", "Chief households' share, % of farm rents")},
        {.name = "LabelInputChiefFarmRents", .kind = Label, .place = {392, 376}, .size = {87, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "% of farm rents")},
        {.name = "LabelInputBondiFarms", .kind = Label, .place = {40, 408}, .size = {176, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Number of Bondi Households")},
        {.name = "EditInputBondiNo", .kind = Edit, .place = {224, 400}, .size = {25, 24}, .tabOrder = 6,
         .maxLength = 2, .accessibleName = QT_TRANSLATE_NOOP("Windows", "Number of bondi households")},
        {.name = "LabelInputrentCollection2", .kind = Label, .place = {264, 408}, .size = {75, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "which collect")},
        {.name = "EditInputBondiFarmRents", .kind = Edit, .place = {352, 400}, .size = {33, 24}, .tabOrder = 9,
         .maxLength = 3, .accessibleName = QT_TRANSLATE_NOOP("Windows", "Bondi households' share, % of farm rents")},
        {.name = "LabelInputBondiFarmRent", .kind = Label, .place = {392, 408}, .size = {87, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "% of farm rents")},
        {.name = "LabelInputPoorNo", .kind = Label, .place = {40, 440}, .size = {183, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Number of Tenant Households")},
        {.name = "EditInputPoorNo", .kind = Edit, .place = {224, 432}, .size = {25, 24}, .tabOrder = 7, .maxLength = 2,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Number of tenant households")},
        {.name = "LabelInputCommunityTitheLevel", .kind = Label, .place = {56, 488}, .size = {135, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Community Tithe Level")},
        {.name = "EditInputCommunityTithes", .kind = Edit, .place = {200, 480}, .size = {33, 24}, .tabOrder = 10,
         .maxLength = 3,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Community tithe level, % of domestic production")},
        {.name = "LabelCommunityTithe", .kind = Label, .place = {240, 488}, .size = {150, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "% of domestic production")},
        {.name = "LabelInputCommunityRentLevel", .kind = Label, .place = {56, 528}, .size = {133, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "Community Rent Level")},
        {.name = "EditInputCommunityRents", .kind = Edit, .place = {200, 520}, .size = {33, 24}, .tabOrder = 11,
         .maxLength = 3,
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "Community rent level, % of domestic production")},
        {.name = "LabelInputCommunityRents", .kind = Label, .place = {240, 528}, .size = {150, 16},
         .text = QT_TRANSLATE_NOOP("Windows", "% of domestic production")},
        {.name = "ButtonInputStart", .kind = Button, .place = {184, 568}, .size = {75, 25},
         .text = QT_TRANSLATE_NOOP("Windows", "Start"), .tabOrder = 12},
    };
}

} // namespace

// No box exists yet at this point; the array holds null pointers until Wire runs.
TFormInput::TFormInput(GameState& state, WindowSet& windows)
    : TForm(InputFrame, InputControls()), state_(state), windows_(windows)
{
}

void TFormInput::Wire()
{
    // The table holds the boxes in their fields' order.
    std::size_t field = 0;
    // There must be as many Edit rows as ScenarioFieldCount. With one too many, at() throws
    // std::out_of_range; with one too few, the last entry stays null and the loops of both
    // handlers would use it. As an example, EditInputCattleFodder gets index 0,
    // EditInputCaprineFodder 1, and the last, EditInputCommunityRents, 12.
    for (const ControlSpec& spec : Controls())
        if (spec.kind == Edit)
            boxes_.at(field++) = &Control<QLineEdit>(spec.name);
    // The first box in tab order, so that the player can type at once and go on with Tab.
    Control<QLineEdit>("EditInputCattleFodder").setFocus();
    OnClick(Control<QPushButton>("ButtonDefaultValues"), this, &TFormInput::ButtonDefaultValuesClick);
    OnClick(Control<QPushButton>("ButtonInputStart"), this, &TFormInput::ButtonInputStartClick);
}

// Overwrites whatever the boxes hold, typed texts included. The values go into the boxes as text,
// and Start reads them back from there, so the player can still change single ones before going
// on.
void TFormInput::ButtonDefaultValuesClick()
{
    const ScenarioTexts texts = ApplyDefaults();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(texts[i]));
    // The focus stays on the button while the boxes change elsewhere in the window, so the change
    // is told in words.
    Announce(*this, tr("Every box holds its default value."));
}

// Either all the texts are read and the next window opens, or the player is told of the fault and
// stays on this form.
void TFormInput::ButtonInputStartClick()
{
    // Filled by the same index as the boxes, which lets a field named in an error be traced back
    // to its box.
    ScenarioTexts texts;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        texts[i] = boxes_[i]->text().toStdString();
    try {
        // An empty box counts as a fault as well, as the message asks for all of them to be
        // filled.
        ReadScenario(state_.Scenario, texts);
    } catch (const FieldConversionError& error) {
        // The second argument of tr tells the two equal English texts apart, so a translation can
        // word the spoken one differently from the one on the screen.
        ShowStopBox(QStringLiteral("ConversionErrorBox"), tr("Error"), tr("Please fill all the boxes with numbers!"),
                    //: The same words as a voice reads them: abbreviations written out ("for example").
                    tr("Please fill all the boxes with numbers!", "spoken"));
        // The player comes back to the box to mend, its text as typed.
        boxes_[At(error.Field())]->setFocus(Qt::OtherFocusReason);
        // Without this return the game would go on to the farm type window after a failed reading.
        return;
    }
    // Hiding keeps the widgets and their texts, so the form still holds the player's values if it
    // is shown again.
    hide();
    windows_.FormFarmType->ShowForm();
}

} // namespace havlo
