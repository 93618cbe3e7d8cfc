#include "DisplayHint.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace havlo {

namespace {

bool IsWayland(std::string_view platform) { return platform.starts_with("wayland"); }

bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Joined(const std::vector<std::string>& names, std::string_view between)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : std::string(between)) + name;
    return text;
}

} // namespace

bool RunsFromBuildTree(const std::filesystem::path& program)
{
    if (program.empty())
        return false;
    std::error_code error;
    std::filesystem::path folder = program.lexically_normal();
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_regular_file(folder / "CMakeCache.txt", error))
            return true;
    }
    return false;
}

std::vector<std::string> PlatformsNamed(const char* qtQpaPlatform)
{
    std::vector<std::string> names;
    std::string_view rest = qtQpaPlatform ? qtQpaPlatform : "";
    while (!rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (!name.empty())
            names.emplace_back(name);
    }
    return names;
}

std::string NoDisplayLine(const DisplayFailure& failure)
{
    const std::string wayland = "havlo: Qt's Wayland platform is not installed; "
                                "install it with 'apt-get install qt6-wayland' (as root)";
    for (const std::string& name : failure.chosen) {
        if (Has(failure.available, name))
            continue;
        if (IsWayland(name))
            return wayland;
        return "havlo: the platform '" + name + "' named in QT_QPA_PLATFORM is unknown; the available ones are "
            + Joined(failure.available, ", ");
    }
    if (!failure.chosen.empty())
        return "havlo: the platform '" + Joined(failure.chosen, ";")
            + "' named in QT_QPA_PLATFORM opened no screen; leave QT_QPA_PLATFORM unset for the desktop's display";
    if (!failure.wayland.empty() && !Has(failure.available, "wayland"))
        return "havlo: the Wayland display '" + failure.wayland + "' needs Qt's Wayland platform, which is not "
               "installed; install it with 'apt-get install qt6-wayland' (as root)";
    const char* start = failure.fromBuildTree ? "xvfb-run make run" : "xvfb-run havlo";
    return std::string("havlo: no graphical display could be opened; for a virtual one, "
                       "install it with 'apt-get install xvfb' (as root) and start the game with '")
        + start + "'";
}

} // namespace havlo
