// Start-up on Linux: X11 or Wayland, chosen before Qt tries either.
#include "Platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

#include <fcntl.h>
#include <netdb.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "Language.h"

namespace havlo {

namespace {

// True when something accepts a connection at `address`.
bool Accepts(const sockaddr* address, socklen_t length, int family)
{
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool accepted = ::connect(socket, address, length) == 0;
    ::close(socket);
    return accepted;
}

// True when something accepts a connection on the Unix socket `path` (or the abstract one).
bool AcceptsLocal(const QByteArray& path, bool abstract = false)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (path.size() + abstract >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path + abstract, path.constData(), path.size());
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + abstract + path.size());
    return Accepts(reinterpret_cast<const sockaddr*>(&address), length, AF_UNIX);
}

// True when a compositor accepts a connection at `display`, as libwayland would reach it.
bool WaylandAnswers(const QString& display)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!display.startsWith(u'/') && runtime.isEmpty())
        return false;
    return AcceptsLocal((display.startsWith(u'/') ? display : runtime + u'/' + display).toLocal8Bit());
}

// True when the X server of `display` lets this client in, as Qt's X11 platform would connect.
bool X11LetsIn(const char* display)
{
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool in = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return in;
}

// True when an X server listens at `display`: at its sockets here, else at its host's TCP port.
bool X11Listens(const QString& display)
{
    char* host = nullptr;
    int number = 0;
    if (!xcb_parse_display(display.toLocal8Bit().constData(), &host, &number, nullptr))
        return false;
    const std::string name = host;
    std::free(host);
    if (name.empty() || name == "unix") {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
        return AcceptsLocal(socket, true) || AcceptsLocal(socket);
    }
    addrinfo* found = nullptr;
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    if (::getaddrinfo(name.c_str(), std::to_string(6000 + number).c_str(), &wanted, &found) != 0)
        return false;
    bool listens = false;
    for (const addrinfo* address = found; address && !listens; address = address->ai_next)
        listens = Accepts(address->ai_addr, address->ai_addrlen, address->ai_family);
    ::freeaddrinfo(found);
    return listens;
}

// The player's own QT_QPA_PLATFORM and standard error while the application is made.
QString playersChoice;
int playersErrors = STDERR_FILENO;
QtMessageHandler handlerBefore = nullptr;

// Nothing half-made is torn down: the line, and the end.
[[noreturn]] void EndWithoutDisplay()
{
    QStringList folders;
    if (const QString named = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !named.isEmpty())
        folders << named;
    for (const QString& plugins : QCoreApplication::libraryPaths())
        folders << plugins + QStringLiteral("/platforms");
    const QString x11 = qEnvironmentVariable("DISPLAY"), wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    std::error_code error;
    const std::string line =
        NoDisplayLine({.chosen = PlatformsNamed(playersChoice),
                       .x11 = x11,
                       .x11Listens = !x11.isEmpty() && X11Listens(x11),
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
    // A closed standard error leads nowhere, not into the next file the game opens.
    if (::fcntl(STDERR_FILENO, F_GETFD) < 0)
        if (const int nowhere = ::open("/dev/null", O_WRONLY); nowhere != STDERR_FILENO) {
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    // What Qt and the platforms' libraries print while they open is held, to
    // be dropped where nothing opened; without a memfd the calls on it fail.
    std::fflush(stderr);
    const int held = ::memfd_create("havlo-opening", MFD_CLOEXEC);
    playersErrors = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    ::dup2(held, STDERR_FILENO);

    playersChoice = qEnvironmentVariable("QT_QPA_PLATFORM");
    const char* x11 = std::getenv("DISPLAY");
    if (const auto platform = PlatformToAsk(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), x11,
                                            [x11] { return X11LetsIn(x11); }))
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
