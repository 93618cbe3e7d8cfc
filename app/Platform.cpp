#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QMessageLogContext>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "DisplayHint.h"
#include "Language.h"

namespace havlo {

namespace {

bool Given(const char* value) { return value && *value; }

// Qt's messages while it opens the display, shown once it has one.
struct HeldMessage {
    QtMsgType type;
    std::string category; // empty for none
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;
// The player's standard error while Qt opens the display; meanwhile the
// libraries below Qt (libwayland, libxcb) write to a file in memory.
int playerStderr = -1;
// QT_QPA_PLATFORM as the player set it, before AskForPlatform.
std::string playerPlatform;

std::filesystem::path ProgramPath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

// True when a Wayland compositor accepts a connection at WAYLAND_DISPLAY
// (a name in XDG_RUNTIME_DIR, or a whole path), as libwayland would reach it.
bool WaylandAnswers(const char* display)
{
    if (!Given(display))
        return false;
    std::string path = display;
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!Given(runtime))
            return false;
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answered = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answered;
}

// The platform names of the plugins Qt would look through, read from their
// metadata without loading them.
std::vector<std::string> AvailablePlatforms()
{
    QStringList folders;
    for (const QString& folder : QCoreApplication::libraryPaths())
        folders << folder + QStringLiteral("/platforms");
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    std::vector<std::string> names;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const QJsonObject data = QPluginLoader(file.absoluteFilePath()).metaData();
            const QJsonObject plugin = data.value(QStringLiteral("MetaData")).toObject();
            for (const QJsonValue key : plugin.value(QStringLiteral("Keys")).toArray())
                names.push_back(key.toString().toLower().toStdString());
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Gives the player back their standard error, with what was written to it
// while it was held.
void PassOnHeldStderr()
{
    if (playerStderr < 0)
        return;
    std::fflush(stderr);
    const off_t size = ::lseek(STDERR_FILENO, 0, SEEK_CUR);
    std::vector<char> text(size > 0 ? std::size_t(size) : 0);
    const ssize_t read = ::pread(STDERR_FILENO, text.data(), text.size(), 0);
    ::dup2(playerStderr, STDERR_FILENO);
    ::close(playerStderr);
    playerStderr = -1;
    if (read > 0 && ::write(STDERR_FILENO, text.data(), std::size_t(read)) < 0) {
        // Where standard error is gone, nothing more can be told.
    }
}

[[noreturn]] void QuitWithLine()
{
    const DisplayFailure failure{
        .chosen = PlatformsNamed(playerPlatform.c_str()),
        .wayland = WaylandAnswers(std::getenv("WAYLAND_DISPLAY")) ? std::getenv("WAYLAND_DISPLAY") : "",
        .available = AvailablePlatforms(),
        .fromBuildTree = RunsFromBuildTree(ProgramPath()),
    };
    const auto words = GameTranslation(LanguageFor(QLocale::system().uiLanguages()));
    const std::string line = NoDisplayLine(failure, words.get()) + "\n";
    std::fflush(stderr);
    if (playerStderr >= 0)
        ::dup2(playerStderr, STDERR_FILENO);
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void QuitWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        QuitWithLine();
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
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    playerPlatform = chosen ? chosen : "";
    const auto platform = PlatformToAsk(chosen, std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    if (platform)
        setenv("QT_QPA_PLATFORM", std::string(*platform).c_str(), 1);
}

void QuitPlainlyWithoutDisplay()
{
    qtHandler = qInstallMessageHandler(QuitWithoutDisplay);
    std::fflush(stderr);
    // Where standard error is closed there is nothing to hold.
    playerStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (playerStderr < 0)
        return;
    const int held = ::memfd_create("havlo-held-stderr", MFD_CLOEXEC);
    if (held < 0) {
        ::close(playerStderr);
        playerStderr = -1;
        return;
    }
    ::dup2(held, STDERR_FILENO);
    ::close(held);
}

void DisplayOpened()
{
    // A platform that starts without a screen (linuxfb without a frame
    // buffer) would abort at the first window.
    if (!QGuiApplication::primaryScreen())
        QuitWithLine();
    PassOnHeldStderr();
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : heldMessages) {
        const char* category = message.category.empty() ? nullptr : message.category.c_str();
        qtHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, category), message.text);
    }
    heldMessages.clear();
}

} // namespace havlo
