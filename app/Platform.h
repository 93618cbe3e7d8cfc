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
// display opened with a screen. On Linux the platform is PlatformToAsk's, and
// what Qt and the platforms print on the way is passed on only where a display
// opened; else the player reads NoDisplayLine in its place and in place of
// Qt's abort, and the game ends with status 1.
void OpenDisplay(const std::function<void()>& makeApplication);

// Shows the command line's answer in a message box where the program has no
// console (a Windows program started from its icon); false where it is written.
bool AnswerInABox(const std::string& text, bool refusal);

// --- The rules ---------------------------------------------------------------

// The platform to ask Qt for, given the player's QT_QPA_PLATFORM,
// WAYLAND_DISPLAY and DISPLAY (null or empty when unset), or none for Qt's own
// choice. A Wayland compositor places windows itself, so where an X11 display
// is named beside it the game asks for X11 where that display lets it in
// (`x11Answers`, asked only then), else for Wayland. The player's choice stays.
std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11,
                                              const std::function<bool()>& x11Answers);

// True when a folder of `program` holds a CMakeCache.txt: a checkout's build, not an install.
bool RunsFromBuildTree(const std::filesystem::path& program);

// The platforms, in order, that QT_QPA_PLATFORM names ("wayland;xcb:options").
QStringList PlatformsNamed(const QString& qtQpaPlatform);

// The platforms, sorted, whose plugins lie in `folders`, read without loading them.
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

// The one line a player reads when no display opens, in English or in the
// language of `words`: the platform named that Qt lacks or that opened no
// screen; else each display named and why it did not open; else how to start
// the game on a virtual display (`make run` in a checkout).
std::string NoDisplayLine(const DisplayFailure& failure, const QTranslator* words = nullptr);

} // namespace havlo
