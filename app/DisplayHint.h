#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QTranslator;

namespace havlo {

// True when `program` lies in a CMake build folder (one of its folders holds
// a CMakeCache.txt), that is when the game runs from a checkout rather than
// from an install. Asked at run time, so that the program carries no trace of
// the folder it was built in.
bool RunsFromBuildTree(const std::filesystem::path& program);

// The platforms that QT_QPA_PLATFORM names (a list separated by ';', each
// name perhaps followed by ':' and its options), in order; none when unset.
std::vector<std::string> PlatformsNamed(const char* qtQpaPlatform);

// The platforms that Qt's own message lists where none of those it tried
// opened ("... Available platform plugins are: xcb, wayland."), sorted; none
// where the message has no such list.
std::vector<std::string> PlatformsAvailable(std::string_view qtMessage);

// What is known when no display opened.
struct DisplayFailure {
    std::vector<std::string> chosen{};  // the platforms the player named in QT_QPA_PLATFORM
    std::string wayland{};              // WAYLAND_DISPLAY when a compositor answers there, else empty
    std::vector<std::string> available{}; // the platforms this Qt has, sorted; none where not known
    bool fromBuildTree = false;
};

// The one line a player sees when no display opens: what failed, and what
// helps. A platform the player named that Qt lacks, or that opened no screen,
// is named; a live Wayland display without Qt's Wayland platform asks for
// that package (both only where the platforms Qt has are known); else no display is there at all, and the line tells how to
// get a virtual one and start the game on it from where it runs (`make run`
// in a checkout, `havlo` once installed). In English, or in the language of
// `words`, the game's translation.
std::string NoDisplayLine(const DisplayFailure& failure, const QTranslator* words = nullptr);

} // namespace havlo
