#include <QApplication>
#include <QIcon>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Appearance.h"
#include "DisplayHint.h"
#include "FrontUnit.h"
#include "GameState.h"
#include "Platform.h"
#include "WindowSet.h"

namespace {

// Qt's messages while it opens the display, shown once it has one.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

std::filesystem::path ProgramPath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

// Qt ends the program with qFatal and an abort when no display opens (none
// set, none reachable, or an unknown QT_QPA_PLATFORM): the player gets one
// plain line and status 1 instead, without the warnings that led there.
void QuitWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const std::string line = havlo::NoDisplayLine(ProgramPath(), HAVLO_BUILD_TREE) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({.type = type, .category = context.category ? context.category : "", .text = text});
}

void ShowHeldMessages(QtMessageHandler handler)
{
    for (const HeldMessage& message : heldMessages) {
        handler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
    }
    heldMessages.clear();
}

} // namespace

int main(int argc, char* argv[])
{
    havlo::GameState state; // the bishop household starts in 1050 with its herd

    havlo::AskForPlatform(); // X11 beside Wayland, so that the windows keep their places
    const QtMessageHandler qtHandler = qInstallMessageHandler(QuitWithoutDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    ShowHeldMessages(qtHandler);
    QApplication::setApplicationName(QStringLiteral("havlo"));
    QApplication::setApplicationVersion(QStringLiteral(HAVLO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.havlo.Havlo"));
    QApplication::setWindowIcon(havlo::GameIcon());

    havlo::WindowSet windows(state);
    windows.MainForm->ShowForm();
    windows.BuildInIdleTime();
    return QApplication::exec();
}
