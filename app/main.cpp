#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

#include "Appearance.h"
#include "FrontUnit.h"
#include "GameState.h"
#include "Platform.h"
#include "WindowSet.h"

namespace {

// Qt aborts with a long message when it finds no display; say it plainly.
bool DisplayAvailable()
{
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!DisplayAvailable()) {
        std::fputs("havlo: a graphical display is needed to play (for a look on a headless machine: xvfb-run make run)\n",
                   stderr);
        return 1;
    }

    havlo::GameState state; // the bishop household starts in 1050 with its herd

    havlo::AskForPlatform(); // X11 beside Wayland, so that the windows keep their places
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("havlo"));
    QApplication::setApplicationVersion(QStringLiteral(HAVLO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.havlo.Havlo"));
    QApplication::setWindowIcon(havlo::GameIcon());

    havlo::WindowSet windows(state);
    windows.MainForm->ShowForm();
    windows.BuildInIdleTime();
    return QApplication::exec();
}
