#include "Platform.h"

#include <QGuiApplication>
#include <QString>
#include <QTranslator>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "DisplayHint.h"
#include "Language.h"

namespace havlo {

namespace {

bool Given(const char* value) { return value && *value; }

// True when a Wayland compositor accepts a connection at `display` (a name in
// XDG_RUNTIME_DIR, or a whole path), as libwayland would reach it.
bool WaylandAnswers(const std::string& display)
{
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

// While the application is made: the player's own QT_QPA_PLATFORM, the
// standard error the player sees, and the message handler before ours.
struct Opening {
    std::string chosen;
    int playersErrors = -1;
    QtMessageHandler before = nullptr;
};
Opening opening;

// Tells the player in one line why no display opened, on the standard error
// that Qt's output is held from.
void TellNoDisplay(std::vector<std::string> available)
{
    const char* named = std::getenv("WAYLAND_DISPLAY");
    const std::string wayland = Given(named) ? named : "wayland-0"; // libwayland's own default
    std::error_code error;
    const DisplayFailure failure{
        .chosen = PlatformsNamed(opening.chosen.c_str()),
        .wayland = WaylandAnswers(wayland) ? wayland : "",
        .available = std::move(available),
        .fromBuildTree = RunsFromBuildTree(std::filesystem::read_symlink("/proc/self/exe", error)),
    };
    const auto words = GameTranslation(DesktopLanguage());
    const std::string line = NoDisplayLine(failure, words.get()) + "\n";
    const int out = opening.playersErrors >= 0 ? opening.playersErrors : STDERR_FILENO;
    [[maybe_unused]] const auto written = ::write(out, line.data(), line.size());
}

// Qt ends with a fatal message, and aborts after it, where none of the
// platforms it tried opened; that message lists the platforms it has.
void WatchOpening(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        opening.before(type, context, message);
        return;
    }
    TellNoDisplay(PlatformsAvailable(message.toStdString()));
    std::_Exit(1); // the application is half made: nothing of it is to be torn down
}

} // namespace

std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11)
{
    if (!Given(chosen) && Given(wayland) && Given(x11))
        return "xcb;wayland";
    return std::nullopt;
}

bool OpenDisplay(const std::function<void()>& makeApplication)
{
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    opening.chosen = Given(chosen) ? chosen : "";
    if (const auto platforms = PlatformToAsk(chosen, std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")))
        setenv("QT_QPA_PLATFORM", std::string(*platforms).c_str(), 1);

    // What Qt and the platforms' own libraries print while they try to open
    // (libwayland writes to the standard error itself) is held in memory,
    // to be dropped where nothing opened, else passed on.
    std::fflush(stderr);
    const int held = ::memfd_create("havlo-opening", MFD_CLOEXEC);
    if (held >= 0) {
        opening.playersErrors = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        ::dup2(held, STDERR_FILENO);
    }
    opening.before = qInstallMessageHandler(WatchOpening);
    makeApplication();
    qInstallMessageHandler(opening.before);

    // A platform may open without a screen (linuxfb without a frame buffer).
    const bool opened = QGuiApplication::primaryScreen() != nullptr;
    if (!opened)
        TellNoDisplay({});
    if (held >= 0) {
        std::fflush(stderr);
        if (opened) {
            char text[4096];
            for (off_t at = 0;;) {
                const ssize_t got = ::pread(held, text, sizeof text, at);
                if (got <= 0 || ::write(opening.playersErrors, text, static_cast<std::size_t>(got)) != got)
                    break;
                at += got;
            }
        }
        ::dup2(opening.playersErrors, STDERR_FILENO);
        ::close(opening.playersErrors);
        ::close(held);
        opening.playersErrors = -1;
    }
    return opened;
}

} // namespace havlo
