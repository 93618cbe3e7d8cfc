#pragma once

#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QTranslator;

namespace havlo {

// The platforms to ask Qt for, given the player's QT_QPA_PLATFORM,
// WAYLAND_DISPLAY and DISPLAY (null or empty when unset), or none to leave
// Qt its own choice. Every window has its place on the screen, and a Wayland
// compositor places a client's windows itself: where an X11 display is named
// beside the Wayland one, the game asks for X11 (XWayland), and for Wayland
// where that X11 display does not answer. A platform the player chose is theirs.
std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11);

// Makes the application object with `makeApplication` on the platforms that
// PlatformToAsk names, and returns once a display opened with a screen, what
// Qt and the platforms printed on the way passed on. Where none did, the
// player reads NoDisplayLine in their language in place of all that and of
// Qt's abort, and the game ends with status 1.
void OpenDisplay(const std::function<void()>& makeApplication);

// True when one of the folders of `program` holds a CMakeCache.txt: the game
// runs from a checkout's build, not from an install.
bool RunsFromBuildTree(const std::filesystem::path& program);

// The platforms, in order, that QT_QPA_PLATFORM names ("wayland;xcb:options").
QStringList PlatformsNamed(const QString& qtQpaPlatform);

// The platforms, sorted, that Qt's last word lists where none of those it
// tried opened ("... Available platform plugins are: xcb, wayland.").
QStringList PlatformsAvailable(const QString& qtMessage);

// What is known when no display opened.
struct DisplayFailure {
    QStringList chosen{};    // the platforms the player named in QT_QPA_PLATFORM
    QString wayland{};       // WAYLAND_DISPLAY when a compositor answers there, else empty
    QStringList available{}; // the platforms this Qt has; none where not known
    bool fromBuildTree = false;
};

// The one line a player sees when no display opens, in English or in the
// language of `words`: the platform the player named that Qt lacks or that
// opened no screen; else the package for a live Wayland display; else how to
// start the game on a virtual display (`make run` in a checkout).
std::string NoDisplayLine(const DisplayFailure& failure, const QTranslator* words = nullptr);

} // namespace havlo
