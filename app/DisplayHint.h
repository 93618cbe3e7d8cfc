#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>

class QTranslator;

namespace havlo {

// True when `program` lies in a CMake build folder (one of its folders holds
// a CMakeCache.txt), that is when the game runs from a checkout rather than
// from an install. Asked at run time, so that the program carries no trace of
// the folder it was built in.
bool RunsFromBuildTree(const std::filesystem::path& program);

// The platforms that QT_QPA_PLATFORM names (a list separated by ';', each
// name perhaps followed by ':' and its options), in order; none when unset.
QStringList PlatformsNamed(const QString& qtQpaPlatform);

// The platforms that Qt's own message lists where none of those it tried
// opened ("... Available platform plugins are: xcb, wayland."), sorted; none
// where the message has no such list.
QStringList PlatformsAvailable(const QString& qtMessage);

// What is known when no display opened.
struct DisplayFailure {
    QStringList chosen{};    // the platforms the player named in QT_QPA_PLATFORM
    QString wayland{};       // WAYLAND_DISPLAY when a compositor answers there, else empty
    QStringList available{}; // the platforms this Qt has, sorted; none where not known
    bool fromBuildTree = false;
};

// The one line a player sees when no display opens: what failed, and what
// helps. A platform the player named that Qt lacks, or that opened no screen,
// is named; a live Wayland display without Qt's Wayland platform asks for
// that package (both only where the platforms Qt has are known); else no
// display is there at all, and the line tells how to get a virtual one and
// start the game on it from where it runs (`make run` in a checkout, `havlo`
// once installed). In English, or in the language of `words`, the game's
// translation.
std::string NoDisplayLine(const DisplayFailure& failure, const QTranslator* words = nullptr);

} // namespace havlo
