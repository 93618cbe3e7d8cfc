#include "Platform.h"

#include <QGuiApplication>
#include <QTranslator>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "DisplayHint.h"
#include "Language.h"

namespace havlo {

namespace {

// True when a Wayland compositor accepts a connection at `display` (a name in
// XDG_RUNTIME_DIR, or a whole path), as libwayland would reach it.
bool WaylandAnswers(const QString& display)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QByteArray path = (display.startsWith(u'/') ? display : runtime + u'/' + display).toLocal8Bit();
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if ((!display.startsWith(u'/') && runtime.isEmpty()) || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answered = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answered;
}

// While the application is made: the player's own QT_QPA_PLATFORM, the
// standard error the player sees, and the message handler before ours.
QString playersChoice;
int playersErrors = STDERR_FILENO;
QtMessageHandler handlerBefore = nullptr;

// Tells the player in one line why no display opened, and ends the game:
// nothing of a half-made application, or of a platform without a screen, is
// to be torn down.
[[noreturn]] void EndWithoutDisplay(const QStringList& available)
{
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    std::error_code error;
    const auto words = GameTranslation(DesktopLanguage());
    const std::string line =
        NoDisplayLine({.chosen = PlatformsNamed(playersChoice),
                       .wayland = WaylandAnswers(wayland) ? wayland : QString(),
                       .available = available,
                       .fromBuildTree = RunsFromBuildTree(std::filesystem::read_symlink("/proc/self/exe", error))},
                      words.get()) + "\n";
    [[maybe_unused]] const auto written = ::write(playersErrors, line.data(), line.size());
    std::_Exit(1);
}

// Where none of the platforms it tried opened, Qt ends with a fatal message
// that lists the platforms it has, and would abort after it.
void WatchOpening(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg)
        return handlerBefore(type, context, message);
    EndWithoutDisplay(PlatformsAvailable(message));
}

} // namespace

std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11)
{
    const auto given = [](const char* value) { return value && *value; };
    if (!given(chosen) && given(wayland) && given(x11))
        return "xcb;wayland";
    return std::nullopt;
}

void OpenDisplay(const std::function<void()>& makeApplication)
{
    playersChoice = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (const auto platforms = PlatformToAsk(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                                             std::getenv("DISPLAY")))
        qputenv("QT_QPA_PLATFORM", QByteArray(platforms->data(), qsizetype(platforms->size())));

    // What Qt and the platforms' own libraries print while they try to open
    // (libwayland writes to the standard error itself) is held, to be dropped
    // where nothing opened, else passed on.
    std::fflush(stderr);
    const int held = ::memfd_create("havlo-opening", MFD_CLOEXEC);
    if (held >= 0) {
        playersErrors = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        ::dup2(held, STDERR_FILENO);
    }
    handlerBefore = qInstallMessageHandler(WatchOpening);
    makeApplication();
    qInstallMessageHandler(handlerBefore);

    // A platform may open without a screen (linuxfb without a frame buffer).
    if (!QGuiApplication::primaryScreen())
        EndWithoutDisplay({});
    if (held >= 0) {
        std::fflush(stderr);
        off_t at = 0;
        ::sendfile(playersErrors, held, &at, std::size_t(::lseek(held, 0, SEEK_END)));
        ::dup2(playersErrors, STDERR_FILENO);
        ::close(playersErrors);
        ::close(held);
        playersErrors = STDERR_FILENO;
    }
}

} // namespace havlo
