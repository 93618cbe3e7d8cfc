/*
 * Works out the single line a player gets when no display opens. The helpers turn a program path,
 * a QT_QPA_PLATFORM value and Qt's own message into the kinds of values DisplayFailure carries,
 * and NoDisplayLine picks one cause from them. The functions share no state, so a caller fills the
 * DisplayFailure first and passes it in whole.
 */
#include "DisplayHint.h"

#include <system_error>

#include "Language.h"

namespace havlo {

bool RunsFromBuildTree(const std::filesystem::path& program)
{
    if (program.empty())
        return false;
    // The overload taking an error code returns false instead of throwing, so a folder that can't
    // be examined counts as one without the file and the walk goes on upwards.
    std::error_code error;
    std::filesystem::path folder = program.lexically_normal();
    // For /a/build/app/havlo this looks in /a/build/app, /a/build, /a and finally /, where no
    // relative part is left and the loop ends.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_regular_file(folder / "CMakeCache.txt", error))
            return true;
    }
    return false;
}

QStringList PlatformsNamed(const QString& qtQpaPlatform)
{
    // "wayland;;xcb:a=1" gives wayland, xcb: the empty entry is skipped by the split, and an entry
    // such as ":a=1" by the test for an empty name.
    QStringList names;
    for (const QString& entry : qtQpaPlatform.split(u';', Qt::SkipEmptyParts))
        if (const QString name = entry.section(u':', 0, 0); !name.isEmpty())
            names << name;
    return names;
}

QStringList PlatformsAvailable(const QString& qtMessage)
{
    // "platform plugins are: xcb, wayland." is cut to "xcb, wayland" and sorted to wayland, xcb.
    const QString intro = QStringLiteral("platform plugins are: ");
    const qsizetype start = qtMessage.indexOf(intro);
    // An empty result means "not known" to NoDisplayLine, not that Qt has no platforms.
    if (start < 0)
        return {};
    // The sentence's full stop, or the line's end, ends the list.
    QStringList names = qtMessage.mid(start + intro.size()).section(u'\n', 0, 0).section(u'.', 0, 0)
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
    const bool listed = !failure.available.isEmpty();
    // Stays empty until a cause is found; the tests after the loop rely on that.
    QString line;
    // Qt tries the named platforms in order; the first it lacks is what to mend.
    for (const QString& name : failure.chosen) {
        // Without a list no name can be called missing, so each is passed over and the "opened no
        // screen" line is used instead.
        if (!listed || failure.available.contains(name))
            continue;
        // Matching the start lets a variant such as wayland-egl get the same package advice.
        if (name.startsWith(QLatin1String("wayland")))
            line = say(QT_TRANSLATE_NOOP("DisplayHint", "Qt's Wayland platform is not installed; "
                                                        "install it with '%1' (as root)"))
                       .arg(waylandPackage);
        else
            line = say(QT_TRANSLATE_NOOP("DisplayHint", "the platform '%1' named in QT_QPA_PLATFORM is unknown; "
                                                        "the available ones are %2"))
                       .arg(name, failure.available.join(QStringLiteral(", ")));
        break;
    }
    // A platform named by the player goes before the Wayland advice, which is reached only when
    // `chosen` is empty.
    if (line.isEmpty() && !failure.chosen.isEmpty())
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "the platform '%1' named in QT_QPA_PLATFORM opened no screen; "
                                                    "leave QT_QPA_PLATFORM unset for the desktop's display"))
                   .arg(failure.chosen.join(u';'));
    else if (line.isEmpty() && !failure.wayland.isEmpty() && listed &&
             !failure.available.contains(QLatin1String("wayland")))
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "the Wayland display '%1' needs Qt's Wayland platform, which is "
                                                    "not installed; install it with '%2' (as root)"))
                   .arg(failure.wayland, waylandPackage);
    else if (line.isEmpty())
        line = say(QT_TRANSLATE_NOOP("DisplayHint", "no graphical display could be opened; for a virtual one, "
                                                    "install it with '%1' (as root) and start the game with '%2'"))
                   .arg(QStringLiteral("apt-get install xvfb"),
                        failure.fromBuildTree ? QStringLiteral("xvfb-run make run") : QStringLiteral("xvfb-run havlo"));
    return "havlo: " + line.toStdString();
}

} // namespace havlo
