#include "Platform.h"

#include <QGuiApplication>
#include <QTranslator>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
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

// While the application is made: the player's own QT_QPA_PLATFORM, the
// standard error the player sees, and the message handler before ours.
QString playersChoice;
int playersErrors = STDERR_FILENO;
QtMessageHandler handlerBefore = nullptr;

// Nothing of a half-made application, or of a platform without a screen, is
// to be torn down: the line, and the end.
[[noreturn]] void EndWithoutDisplay(const QStringList& available)
{
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    std::error_code error;
    const std::string line =
        NoDisplayLine({.chosen = PlatformsNamed(playersChoice),
                       .wayland = WaylandAnswers(wayland) ? wayland : QString(),
                       .available = available,
                       .fromBuildTree = RunsFromBuildTree(std::filesystem::read_symlink("/proc/self/exe", error))},
                      GameTranslation(DesktopLanguage()).get()) + "\n";
    [[maybe_unused]] const auto written = ::write(playersErrors, line.data(), line.size());
    std::_Exit(1);
}

// Where none of the platforms it tried opened, Qt's fatal message lists the
// platforms it has, and Qt would abort after it.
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
        return "xcb;wayland"; // Qt tries the list in its order
    return std::nullopt;
}

void OpenDisplay(const std::function<void()>& makeApplication)
{
    playersChoice = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (const auto platforms = PlatformToAsk(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                                             std::getenv("DISPLAY")))
        qputenv("QT_QPA_PLATFORM", QByteArray(platforms->data(), qsizetype(platforms->size())));

    // What Qt and the platforms' libraries print while they try (libwayland
    // writes to the standard error itself) is held, to be dropped where
    // nothing opened, else passed on. Without a memfd every call on it fails,
    // and the standard error stays as it is.
    std::fflush(stderr);
    const int held = ::memfd_create("havlo-opening", MFD_CLOEXEC);
    playersErrors = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    ::dup2(held, STDERR_FILENO);
    handlerBefore = qInstallMessageHandler(WatchOpening);
    makeApplication();
    qInstallMessageHandler(handlerBefore);

    if (!QGuiApplication::primaryScreen()) // linuxfb opens without a frame buffer
        EndWithoutDisplay({});
    std::fflush(stderr);
    off_t at = 0;
    ::sendfile(playersErrors, held, &at, std::size_t(::lseek(held, 0, SEEK_END)));
    ::dup2(playersErrors, STDERR_FILENO);
    ::close(playersErrors);
    ::close(held);
}

bool RunsFromBuildTree(const std::filesystem::path& program)
{
    std::error_code error;
    for (std::filesystem::path folder = program.lexically_normal(); folder.has_relative_path();)
        if (folder = folder.parent_path(); std::filesystem::is_regular_file(folder / "CMakeCache.txt", error))
            return true;
    return false;
}

QStringList PlatformsNamed(const QString& qtQpaPlatform)
{
    QStringList names;
    for (const QString& entry : qtQpaPlatform.split(u';', Qt::SkipEmptyParts))
        if (const QString name = entry.section(u':', 0, 0); !name.isEmpty())
            names << name;
    return names;
}

QStringList PlatformsAvailable(const QString& qtMessage)
{
    const QString intro = QStringLiteral("platform plugins are: ");
    if (!qtMessage.contains(intro))
        return {};
    // The sentence's full stop, or the line's end, ends the list.
    QStringList names = qtMessage.section(intro, 1).section(u'\n', 0, 0).section(u'.', 0, 0)
                            .split(QStringLiteral(", "), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

std::string NoDisplayLine(const DisplayFailure& failure, const QTranslator* words)
{
    // The commands and names stay as they are typed; the words around them
    // are the player's.
    const auto say = [words](const char* text) { return Translated(words, "DisplayHint", text); };
    const QString waylandPackage = QStringLiteral("apt-get install qt6-wayland");
    const auto lacks = [&](const QString& name) {
        return !failure.available.isEmpty() && !failure.available.contains(name);
    };
    // Qt tries the named platforms in order; the first it lacks is what to mend.
    const auto missing = std::find_if(failure.chosen.begin(), failure.chosen.end(), lacks);
    QString line;
    if (missing != failure.chosen.end() && missing->startsWith(QLatin1String("wayland")))
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "Qt's Wayland platform is not installed; "
                                                    "install it with '%1' (as root)"))
                   .arg(waylandPackage);
    else if (missing != failure.chosen.end())
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "the platform '%1' named in QT_QPA_PLATFORM is unknown; "
                                                    "the available ones are %2"))
                   .arg(*missing, failure.available.join(QStringLiteral(", ")));
    else if (!failure.chosen.isEmpty())
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "the platform '%1' named in QT_QPA_PLATFORM opened no screen; "
                                                    "leave QT_QPA_PLATFORM unset for the desktop's display"))
                   .arg(failure.chosen.join(u';'));
    else if (!failure.wayland.isEmpty() && lacks(QStringLiteral("wayland")))
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "the Wayland display '%1' needs Qt's Wayland platform, which is "
                                                    "not installed; install it with '%2' (as root)"))
                   .arg(failure.wayland, waylandPackage);
    else
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "no graphical display could be opened; for a virtual one, "
                                                    "install it with '%1' (as root) and start the game with '%2'"))
                   .arg(QStringLiteral("apt-get install xvfb"),
                        failure.fromBuildTree ? QStringLiteral("xvfb-run make run") : QStringLiteral("xvfb-run havlo"));
    return "havlo: " + line.toStdString();
}

} // namespace havlo
