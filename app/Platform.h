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

// Sets QT_QPA_PLATFORM to what PlatformToAsk names for this process's
// environment; before the application object is made.
void AskForPlatform();

// Qt ends the program with an abort and a long message when no display opens
// (none set, none reachable, a platform it lacks), and a platform may start
// without any screen. Between these two calls, around the making of the
// application object, the player gets NoDisplayLine and status 1 instead, and
// what Qt and the libraries below it say meanwhile waits until a screen is
// there.
void QuitPlainlyWithoutDisplay();
void DisplayOpened();

} // namespace havlo
