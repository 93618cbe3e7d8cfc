#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace havlo {

// The platforms to ask Qt for, given the player's QT_QPA_PLATFORM,
// WAYLAND_DISPLAY and DISPLAY (null or empty when unset), or none to leave
// Qt its own choice. Every window has its place on the screen, and a Wayland
// compositor places a client's windows itself: where an X11 display is named
// beside the Wayland one, the game asks for X11 (XWayland) to keep its
// places, and for Wayland where that X11 display does not answer; Qt tries
// the list in its order. A platform the player chose is theirs.
std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11);

// Makes the application object with `makeApplication` on the platforms that
// PlatformToAsk names, and returns once a display opened with a screen.
// Where none did, the player reads one line of what failed and what helps
// (NoDisplayLine), in their language, in place of Qt's long abort and of what
// Qt and the platforms it tried printed on the way, and the game ends there
// with status 1. Where a display opened, that output comes through as it was.
void OpenDisplay(const std::function<void()>& makeApplication);

} // namespace havlo
