#include "Platform.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "DisplayHint.h"

namespace havlo {

namespace {

bool Given(const char* value) { return value && *value; }

// Qt's messages while it opens the display, shown once it has one.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;
const char* buildFolder = "";

std::filesystem::path ProgramPath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

void QuitWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const std::string line = NoDisplayLine(ProgramPath(), buildFolder) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({.type = type, .category = context.category ? context.category : "", .text = text});
}

} // namespace

std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11)
{
    if (!Given(chosen) && Given(wayland) && Given(x11))
        return "xcb";
    return std::nullopt;
}

void AskForPlatform()
{
    const auto platform =
        PlatformToAsk(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    if (platform)
        setenv("QT_QPA_PLATFORM", std::string(*platform).c_str(), 1);
}

void QuitPlainlyWithoutDisplay(const char* buildTree)
{
    buildFolder = buildTree;
    qtHandler = qInstallMessageHandler(QuitWithoutDisplay);
}

void DisplayOpened()
{
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : heldMessages)
        qtHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
    heldMessages.clear();
}

} // namespace havlo
