#include <QApplication>
#include <QString>

#include <optional>

#include "Appearance.h"
#include "FrontUnit.h"
#include "GameState.h"
#include "Language.h"
#include "Options.h"
#include "Platform.h"
#include "WindowSet.h"

int main(int argc, char* argv[])
{
    havlo::GameState state; // the bishop household starts in 1050 with its herd

    if (const auto status = havlo::AnswerCommandLine(argc, argv)) // --help, --version, or a wrong argument
        return *status;
    std::optional<QApplication> app;
    havlo::OpenDisplay([&] { app.emplace(argc, argv); }); // X11 beside Wayland, so that the windows keep their places
    QApplication::setApplicationName(QStringLiteral(HAVLO_PROGRAM));
    QApplication::setApplicationVersion(QStringLiteral(HAVLO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.havlo.Havlo"));

    QApplication::setWindowIcon(havlo::GameIcon());
    havlo::UseLanguage(havlo::DesktopLanguage()); // the desktop's, where the game speaks it

    havlo::WindowSet windows(state);
    windows.MainForm->ShowForm();
    return QApplication::exec();
}
