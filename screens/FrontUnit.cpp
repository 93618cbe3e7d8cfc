/*
 * Puts up a black title window whose Enter label leads into the game. Wire connects that label
 * once the controls exist; a press then shows the country window and hides this one. Closing the
 * title window instead ends the whole run.
 */
#include "FrontUnit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>

#include "Country.h"
#include "OnClick.h"
#include "Controls.h"

namespace havlo {

namespace {

using enum ControlKind;

// The size leaves out the frame, so the lowest control, ending at 568 + 41 = 609, fits within the
// 636.
const FormSpec TitleFrame{
    .name = "MainForm",
    .caption = "HAVLO",
    .size = {669, 636},
    .clientSize = true,
    .border = Border::Fixed,
    .centred = true,
};

ControlList TitleControls()
{
    return {
        {.name = "TitleLabel", .kind = CentredLabel, .place = {168, 64}, .size = {348, 41},
         .text = QT_TRANSLATE_NOOP("Windows", "HAVLO  The Beginning"), .look = Look::Title},
        {.name = "EnterGameLabel", .kind = PressLabel, .place = {296, 568}, .size = {88, 41},
         .text = QT_TRANSLATE_NOOP("Windows", "Enter"), .look = Look::Title},
        {.name = "Image1", .kind = Picture, .place = {136, 128}, .size = {385, 425},
         .accessibleName = QT_TRANSLATE_NOOP("Windows", "A longship under sail on the open sea"),
         .picture = ":/havlo/pictures/title.png"},
    };
}

} // namespace

TMainForm::TMainForm(GameState&, WindowSet& windows) : TForm(TitleFrame, TitleControls()), windows_(windows)
{
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void TMainForm::Wire() { OnClick(Control<PressableLabel>("EnterGameLabel"), this, &TMainForm::EnterGameLabelClick); }

void TMainForm::EnterGameLabelClick()
{
    // Shown before the title hides, so that the game is not without a window in between.
    windows_.CountryForm->ShowForm();
    hide();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Other windows may still be open, and closing this one alone would leave the event loop
    // running.
    QCoreApplication::quit();
}

} // namespace havlo
