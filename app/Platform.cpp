#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTranslator>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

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

// The display that libwayland would connect to.
std::string WaylandDisplay()
{
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return Given(display) ? display : "wayland-0";
}

bool X11Answers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answered = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answered;
}

// Whether the frame buffer that Qt's linuxfb platform would open opens: the
// one its options name (`linuxfb:fb=/dev/fb1`), else the first of the usual
// two that is there.
bool FrameBufferOpens(std::string_view named)
{
    std::string device = ::access("/dev/fb0", F_OK) == 0 ? "/dev/fb0" : "/dev/graphics/fb0";
    if (const auto option = named.find(":fb="); option != named.npos) {
        const std::string_view rest = named.substr(option + 4);
        device = rest.substr(0, rest.find_first_of(":;"));
    }
    const int file = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
    if (file >= 0)
        ::close(file);
    return file >= 0;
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
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace

std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11)
{
    if (!Given(chosen) && Given(wayland) && Given(x11))
        return "xcb";
    return std::nullopt;
}

bool ChoosePlatform()
{
    const char* named = std::getenv("QT_QPA_PLATFORM");
    if (const auto platform = PlatformToAsk(named, std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
        platform && X11Answers()) {
        setenv("QT_QPA_PLATFORM", std::string(*platform).c_str(), 1);
        return true;
    }
    // Qt tries the platforms in the order named, else its own choice: X11,
    // with Wayland before it where a Wayland display or session is set.
    const std::vector<std::string> chosen = PlatformsNamed(named);
    std::vector<std::string> tried = chosen;
    if (tried.empty()) {
        const char* session = std::getenv("XDG_SESSION_TYPE");
        tried = std::getenv("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland")
                    ? std::vector<std::string>{"wayland", "xcb"}
                    : std::vector<std::string>{"xcb"};
    }
    std::vector<std::string> available; // read only where a plugin is in doubt
    const auto has = [&available](const std::string& name) {
        if (available.empty())
            available = AvailablePlatforms();
        return std::ranges::find(available, name) != available.end();
    };
    const auto opens = [&](const std::string& name) {
        if (name == "xcb")
            return X11Answers();
        // Qt's own libraries carry these, which need no display; the other
        // platforms' plugins may not be installed.
        if (name == "offscreen" || name == "minimal")
            return true;
        if (!has(name))
            return false;
        if (name.starts_with("wayland"))
            return WaylandAnswers(WaylandDisplay());
        return name != "linuxfb" || FrameBufferOpens(named ? named : "");
    };
    if (std::ranges::any_of(tried, opens))
        return true;

    std::error_code error;
    const DisplayFailure failure{
        .chosen = chosen,
        .wayland = WaylandAnswers(WaylandDisplay()) ? WaylandDisplay() : "",
        .available = available.empty() ? AvailablePlatforms() : available,
        .fromBuildTree = RunsFromBuildTree(std::filesystem::read_symlink("/proc/self/exe", error)),
    };
    const auto words = GameTranslation(DesktopLanguage());
    std::fputs((NoDisplayLine(failure, words.get()) + "\n").c_str(), stderr);
    return false;
}

} // namespace havlo
