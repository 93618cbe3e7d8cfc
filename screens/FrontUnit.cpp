#include "FrontUnit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>

#include "Country.h"
#include "Failure.h"
#include "PressableLabel.h"
#include "WindowSet.h"

namespace havlo {

namespace {

ControlList TitleControls()
{
    return {
        {"TitleLabel", ControlKind::CentredLabel, "", 168, 64, 348, 41, "HAVLO  The Beginning", -1, 0, Look::Title},
        {"EnterGameLabel", ControlKind::PressLabel, "", 296, 568, 88, 41, "Enter", -1, 0, Look::Title},
        {"Image1", ControlKind::Picture, "", 136, 128, 385, 425, "", -1, 0, Look::Window,
         "A longship under sail on the open sea", ":/havlo/pictures/title.png"},
    };
}

} // namespace

TMainForm::TMainForm(GameState&, WindowSet& windows)
    : TForm(WindowSpec("MainForm"), TitleControls()), windows_(windows)
{
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void TMainForm::Wire() { OnClick(Control<PressableLabel>("EnterGameLabel"), this, &TMainForm::EnterGameLabelClick); }

void TMainForm::EnterGameLabelClick()
{
    windows_.CountryForm->ShowForm();
    HideForm();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

} // namespace havlo
