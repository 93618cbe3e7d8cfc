#pragma once

#include <optional>
#include <string_view>

namespace havlo {

// The platform to ask Qt for, given the player's QT_QPA_PLATFORM,
// WAYLAND_DISPLAY and DISPLAY (null or empty when unset), or none to leave
// Qt its own choice. Every window has its place on the screen, and a Wayland
// compositor places a client's windows itself: where an X11 display runs
// beside the Wayland one, the game takes X11 (XWayland) to keep its places.
// A platform the player chose is theirs.
std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11);

// Chooses the platform before the application object is made, where Qt
// would abort with a long message when none of the platforms it tries opens
// (no display set or reachable, a platform it lacks, no frame buffer). Sets
// QT_QPA_PLATFORM to what PlatformToAsk names where that display answers, and
// returns true where a platform will open; else tells the player in one line
// what failed and what helps (NoDisplayLine), in their language.
bool ChoosePlatform();

} // namespace havlo
