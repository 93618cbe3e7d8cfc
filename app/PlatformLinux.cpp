// Start-up on Linux: X11 or Wayland, chosen before Qt tries either.
#include "Platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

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

// True when the X server of `display` lets this client in, as Qt's X11
// platform would connect (the server's refusal goes to the held errors).
bool X11Answers(const char* display)
{
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool answered = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answered;
}

// The player's own QT_QPA_PLATFORM; the player's standard error while the
// application is made; the message handler before ours.
QString playersChoice;
int playersErrors = STDERR_FILENO;
QtMessageHandler handlerBefore = nullptr;

// Nothing of a half-made application, or of a platform without a screen, is
// to be torn down: the line, and the end.
[[noreturn]] void EndWithoutDisplay()
{
    QStringList folders;
    if (const QString named = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !named.isEmpty())
        folders << named;
    for (const QString& plugins : QCoreApplication::libraryPaths())
        folders << plugins + QStringLiteral("/platforms");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    std::error_code error;
    const std::string line =
        NoDisplayLine({.chosen = PlatformsNamed(playersChoice),
                       .x11 = qEnvironmentVariable("DISPLAY"),
                       .wayland = wayland,
                       .waylandAnswers = !wayland.isEmpty() && WaylandAnswers(wayland),
                       .available = PlatformsAvailable(folders),
                       .fromBuildTree = RunsFromBuildTree(std::filesystem::read_symlink("/proc/self/exe", error))},
                      GameTranslation(DesktopLanguage()).get()) + "\n";
    [[maybe_unused]] const auto written = ::write(playersErrors, line.data(), line.size());
    std::_Exit(1);
}

// Qt ends with a fatal message where none of the platforms it tried opened.
void WatchOpening(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        EndWithoutDisplay();
    handlerBefore(type, context, message);
}

} // namespace

void OpenDisplay(const std::function<void()>& makeApplication)
{
    // A standard error the player closed leads nowhere from now on, not into
    // the next file the game opens (Qt's event descriptors soon take its place).
    if (::fcntl(STDERR_FILENO, F_GETFD) < 0)
        if (const int nowhere = ::open("/dev/null", O_WRONLY); nowhere != STDERR_FILENO) {
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    // What Qt and the platforms' libraries print while they open (libwayland
    // and libxcb write to the standard error themselves) is held, to be
    // dropped where nothing opened, else passed on. Without a memfd every
    // call on it fails, and the standard error stays as it is.
    std::fflush(stderr);
    const int held = ::memfd_create("havlo-opening", MFD_CLOEXEC);
    playersErrors = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    ::dup2(held, STDERR_FILENO);

    playersChoice = qEnvironmentVariable("QT_QPA_PLATFORM");
    const char* x11 = std::getenv("DISPLAY");
    if (const auto platform = PlatformToAsk(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), x11,
                                            [x11] { return X11Answers(x11); }))
        qputenv("QT_QPA_PLATFORM", QByteArray(platform->data(), qsizetype(platform->size())));
    handlerBefore = qInstallMessageHandler(WatchOpening);
    makeApplication();
    qInstallMessageHandler(handlerBefore);

    if (!QGuiApplication::primaryScreen()) // linuxfb opens without a frame buffer
        EndWithoutDisplay();
    std::fflush(stderr);
    off_t at = 0;
    ::sendfile(playersErrors, held, &at, std::size_t(::lseek(held, 0, SEEK_END)));
    ::dup2(playersErrors, STDERR_FILENO);
    ::close(playersErrors);
    ::close(held);
}

bool AnswerInABox(const std::string&, bool) { return false; } // a terminal, or nothing, is where it is read

} // namespace havlo
