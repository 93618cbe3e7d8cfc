#pragma once

#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QTranslator;

namespace havlo {

// --- Each operating system's own (PlatformLinux.cpp, PlatformWindows.cpp) ---

// Makes the application object with `makeApplication` and returns once a
// display opened with a screen. On Linux the platform is the one PlatformToAsk
// names, and what Qt and the platforms print on the way is passed on only
// where a display opened; where none did, the player reads NoDisplayLine in
// their language in its place and in place of Qt's abort, and the game ends
// with status 1. Windows always has its display.
void OpenDisplay(const std::function<void()>& makeApplication);

// Shows the command line's answer in a message box where the program has no
// console to write it to (a Windows program started from its icon), as Qt's
// own command-line programs do; false where it is to be written instead.
bool AnswerInABox(const std::string& text, bool refusal);

// --- The rules ---------------------------------------------------------------

// The platforms to ask Qt for, given the player's QT_QPA_PLATFORM,
// WAYLAND_DISPLAY and DISPLAY (null or empty when unset), or none to leave
// Qt its own choice. Every window has its place on the screen, and a Wayland
// compositor places a client's windows itself: where an X11 display is named
// beside the Wayland one, the game asks for X11 (XWayland) where that display
// lets it in (`x11Answers`, asked only then), else for Wayland; so Qt never
// tries a platform that cannot open. A platform the player chose is theirs.
std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11,
                                              const std::function<bool()>& x11Answers);

// True when one of the folders of `program` holds a CMakeCache.txt: the game
// runs from a checkout's build, not from an install.
bool RunsFromBuildTree(const std::filesystem::path& program);

// The platforms, in order, that QT_QPA_PLATFORM names ("wayland;xcb:options").
QStringList PlatformsNamed(const QString& qtQpaPlatform);

// The platforms, sorted, whose plugins lie in `folders` (the "platforms" of
// each of QCoreApplication::libraryPaths()), read from each plugin's metadata
// without loading it.
QStringList PlatformsAvailable(const QStringList& folders);

// What is known when no display opened.
struct DisplayFailure {
    QStringList chosen{};    // the platforms the player named in QT_QPA_PLATFORM
    QString x11{};           // DISPLAY where named: that display did not open
    bool x11Listens = false; // an X server takes connections there, so it refused the game
    QString wayland{};       // WAYLAND_DISPLAY where named
    bool waylandAnswers = false; // a compositor accepts a connection there
    QStringList available{}; // the platforms this Qt has; none where not known
    bool fromBuildTree = false;
};

// The one line a player sees when no display opens, in English or in the
// language of `words`: the platform the player named that Qt lacks or that
// opened no screen; else each display named and why it did not open (the
// package for a live Wayland display where Qt lacks its platform); else, with
// no display named at all, how to start the game on a virtual display (`make
// run` in a checkout).
std::string NoDisplayLine(const DisplayFailure& failure, const QTranslator* words = nullptr);

} // namespace havlo
