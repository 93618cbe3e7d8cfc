#include "DisplayHint.h"

#include <QString>
#include <QTranslator>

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

std::vector<std::string> PlatformsAvailable(std::string_view qtMessage)
{
    static constexpr std::string_view intro = "platform plugins are: ";
    std::vector<std::string> names;
    const auto start = qtMessage.find(intro);
    if (start == qtMessage.npos)
        return names;
    std::string_view rest = qtMessage.substr(start + intro.size());
    rest = rest.substr(0, rest.find_first_of(".\n"));
    while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find(", "));
        rest.remove_prefix(std::min(rest.size(), name.size() + 2));
        if (!name.empty())
            names.emplace_back(name);
    }
    std::ranges::sort(names);
    return names;
}

std::string NoDisplayLine(const DisplayFailure& failure, const QTranslator* words)
{
    // The commands and names stay as they are typed; the words around them
    // are the player's.
    const auto say = [words](const char* text) {
        const QString translated = words ? words->translate("DisplayHint", text) : QString();
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    };
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    const QString waylandPackage = QStringLiteral("apt-get install qt6-wayland");
    QString line;
    const bool listed = !failure.available.empty();
    for (const std::string& name : failure.chosen) {
        if (!listed || Has(failure.available, name))
            continue;
        if (IsWayland(name))
            line = say(QT_TRANSLATE_NOOP("DisplayHint", "Qt's Wayland platform is not installed; "
                                                        "install it with '%1' (as root)"))
                       .arg(waylandPackage);
        else
            line = say(QT_TRANSLATE_NOOP("DisplayHint", "the platform '%1' named in QT_QPA_PLATFORM is unknown; "
                                                        "the available ones are %2"))
                       .arg(q(name), q(Joined(failure.available, ", ")));
        break;
    }
    if (line.isEmpty() && !failure.chosen.empty())
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "the platform '%1' named in QT_QPA_PLATFORM opened no screen; "
                                                    "leave QT_QPA_PLATFORM unset for the desktop's display"))
                   .arg(q(Joined(failure.chosen, ";")));
    else if (line.isEmpty() && !failure.wayland.empty() && listed && !Has(failure.available, "wayland"))
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "the Wayland display '%1' needs Qt's Wayland platform, which is "
                                                    "not installed; install it with '%2' (as root)"))
                   .arg(q(failure.wayland), waylandPackage);
    else if (line.isEmpty())
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "no graphical display could be opened; for a virtual one, "
                                                    "install it with '%1' (as root) and start the game with '%2'"))
                   .arg(QStringLiteral("apt-get install xvfb"),
                        failure.fromBuildTree ? QStringLiteral("xvfb-run make run") : QStringLiteral("xvfb-run havlo"));
    return "havlo: " + line.toStdString();
}

} // namespace havlo
