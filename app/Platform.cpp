/*
 * Holds the decisions about displays that don't depend on one operating system. On Linux,
 * OpenDisplay asks PlatformToAsk before the application is made. If nothing opens,
 * EndWithoutDisplay gathers the results of PlatformsNamed, PlatformsAvailable and
 * RunsFromBuildTree into a DisplayFailure, along with its own probes of the displays, and writes
 * what NoDisplayLine makes of it. Nothing is kept between calls.
 */
#include "Platform.h"

#include <QDir>
#include <QJsonArray>
#include <QPluginLoader>
#include <QTranslator>

#include <algorithm>

#include "Language.h"

namespace havlo {

// A name comes back only when the player chose nothing and both displays are named; with
// WAYLAND_DISPLAY alone the result is empty and Qt decides. The returned view points at a string
// literal, so it stays valid after the call.
std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11,
                                              const std::function<bool()>& x11Answers)
{
    // Null is tested before the first character is read, and a variable set to nothing counts as
    // unset.
    const auto given = [](const char* value) { return value && *value; };
    if (!given(chosen) && given(wayland) && given(x11))
        return x11Answers() ? "xcb" : "wayland";
    return std::nullopt;
}

bool RunsFromBuildTree(const std::filesystem::path& program)
{
    std::error_code error;
    // The parent is taken before each test, so `program` itself is never treated as a folder.
    // /a/build/havlo leads to /a/build, /a and /. An empty path, which the caller passes when its
    // link can't be read, skips the loop and gives false.
    for (std::filesystem::path folder = program.lexically_normal(); folder.has_relative_path();)
        if (folder = folder.parent_path(); std::filesystem::is_regular_file(folder / "CMakeCache.txt", error))
            return true;
    return false;
}

QStringList PlatformsNamed(const QString& qtQpaPlatform)
{
    // The order and any repeats are kept, because NoDisplayLine looks for the first name that is
    // missing. "wayland;xcb:options" gives wayland, xcb.
    QStringList names;
    for (const QString& entry : qtQpaPlatform.split(u';', Qt::SkipEmptyParts))
        if (const QString name = entry.section(u':', 0, 0); !name.isEmpty())
            names << name;
    return names;
}

QStringList PlatformsAvailable(const QStringList& folders)
{
    QStringList names;
    // A folder that doesn't exist lists no files, so callers may pass candidates without checking
    // them.
    for (const QString& folder : folders)
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            // The metadata is read from the file without running the plugin's code. A file that is
            // no Qt plugin gives an empty object, and the IID test below then drops it.
            const QJsonObject data = QPluginLoader(file.absoluteFilePath()).metaData();
            // One plugin can list several keys, and each becomes a name of its own.
            if (data.value(QStringLiteral("IID")).toString().contains(QStringLiteral("QPlatformIntegrationFactory")))
                for (const QJsonValue key : data.value(QStringLiteral("MetaData"))[QStringLiteral("Keys")].toArray())
                    names << key.toString().toLower(); // Qt matches the names in any case
        }
    names.sort();
    // The same plugin may be found through more than one folder.
    names.removeDuplicates();
    return names;
}

// Named platforms and named displays are never mixed: if `chosen` has entries, exactly one cause
// comes from it. Otherwise X11 and Wayland may add one each, so a silent :0 and a silent wayland-0
// are both reported, joined by "; ". The caller adds the line end.
std::string NoDisplayLine(const DisplayFailure& failure, const QTranslator* words)
{
    // The commands and names stay as they are typed; the words around them are the player's.
    const auto say = [words](const char* text) { return Translated(words, "DisplayHint", text); };
    const QString waylandPackage = QStringLiteral("apt-get install qt6-wayland");
    // An empty list means the platforms aren't known, so nothing is reported as lacking.
    const auto lacks = [&](const QString& name) {
        return !failure.available.isEmpty() && !failure.available.contains(name);
    };
    // Qt tries the named platforms in order; the first it lacks is what to mend.
    const auto missing = std::find_if(failure.chosen.begin(), failure.chosen.end(), lacks);
    QStringList causes;
    if (missing != failure.chosen.end() && missing->startsWith(QLatin1String("wayland")))
        causes << say(QT_TRANSLATE_NOOP("DisplayHint", "Qt's Wayland platform is not installed; "
                                                       "install it with '%1' (as root)"))
                      .arg(waylandPackage);
    else if (missing != failure.chosen.end())
        causes << say(QT_TRANSLATE_NOOP("DisplayHint", "the platform '%1' named in QT_QPA_PLATFORM is unknown; "
                                                       "the available ones are %2"))
                      .arg(*missing, failure.available.join(QStringLiteral(", ")));
    else if (!failure.chosen.isEmpty())
        causes << say(QT_TRANSLATE_NOOP("DisplayHint", "the platform '%1' named in QT_QPA_PLATFORM opened no screen; "
                                                       "leave QT_QPA_PLATFORM unset for the desktop's display"))
                      .arg(failure.chosen.join(u';'));
    else {
        // A server that listens yet didn't open has turned the game away, which calls for other
        // advice than one that is silent.
        if (!failure.x11.isEmpty() && failure.x11Listens)
            causes << say(QT_TRANSLATE_NOOP("DisplayHint", "the X display '%1' did not let the game in (as another "
                                                           "user, or with a stale XAUTHORITY)"))
                          .arg(failure.x11);
        else if (!failure.x11.isEmpty())
            causes << say(QT_TRANSLATE_NOOP("DisplayHint", "the X display '%1' did not answer")).arg(failure.x11);
        // The package is suggested only when a compositor answers and the known platforms don't
        // include wayland; with an unknown list, the next branch reports the failed opening
        // instead.
        if (!failure.wayland.isEmpty() && failure.waylandAnswers && lacks(QStringLiteral("wayland")))
            causes << say(QT_TRANSLATE_NOOP("DisplayHint", "the Wayland display '%1' needs Qt's Wayland platform, "
                                                           "which is not installed; install it with '%2' (as root)"))
                          .arg(failure.wayland, waylandPackage);
        else if (!failure.wayland.isEmpty() && failure.waylandAnswers)
            causes << say(QT_TRANSLATE_NOOP("DisplayHint", "the Wayland display '%1' answered, but Qt's Wayland "
                                                           "platform could not open it"))
                          .arg(failure.wayland);
        else if (!failure.wayland.isEmpty())
            causes << say(QT_TRANSLATE_NOOP("DisplayHint", "the Wayland display '%1' did not answer"))
                          .arg(failure.wayland);
    }
    // Reached with no cause only when `chosen`, `x11` and `wayland` are all empty, since each of
    // them otherwise adds one.
    if (causes.isEmpty()) // no display named at all
        causes << say(QT_TRANSLATE_NOOP("DisplayHint", "no graphical display could be opened; for a virtual one, "
                                                       "install it with '%1' (as root) and start the game with '%2'"))
                      .arg(QStringLiteral("apt-get install xvfb"), failure.fromBuildTree
                                                                       ? QStringLiteral("xvfb-run make run")
                                                                       : QStringLiteral("xvfb-run " HAVLO_PROGRAM));
    return HAVLO_PROGRAM ": " + causes.join(QStringLiteral("; ")).toStdString();
}

} // namespace havlo
