/*
 * Picks Qt's xcb platform when a session offers both Wayland and X11 and no platform is chosen
 * yet; otherwise the environment stays untouched.
 */
#include "Platform.h"

#include <cstdlib>
#include <string>

namespace havlo {

namespace {

bool Given(const char* value) { return value && *value; }

} // namespace

std::optional<std::string_view> PlatformToAsk(const char* chosen, const char* wayland, const char* x11)
{
    if (!Given(chosen) && Given(wayland) && Given(x11))
        return "xcb";
    return std::nullopt;
}

// Must run before the QGuiApplication is made, which reads QT_QPA_PLATFORM.
void AskForPlatform()
{
    const auto platform =
        PlatformToAsk(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    if (platform)
        setenv("QT_QPA_PLATFORM", std::string(*platform).c_str(), 1);
}

} // namespace havlo
