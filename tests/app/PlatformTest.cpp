// The platforms the game asks Qt for: X11 beside a Wayland display where that
// X11 display lets the game in, else Wayland; elsewhere what the player or Qt
// chooses.
#include "Platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct AskCase {
    const char* name;
    const char* chosen; // null for a variable that is not set at all
    const char* wayland;
    const char* x11;
    bool x11Answers;
    std::optional<std::string> asked;
    bool x11Probed; // whether the X11 display was tried for it
};

void PrintTo(const AskCase& row, std::ostream* out) { *out << row.name; }

class PlatformToAskTest : public testing::TestWithParam<AskCase> {};

TEST_P(PlatformToAskTest, AsksOnlyForAPlatformThatOpens)
{
    const AskCase& row = GetParam();
    bool probed = false;
    const auto platform = havlo::PlatformToAsk(row.chosen, row.wayland, row.x11, [&] {
        probed = true;
        return row.x11Answers;
    });
    EXPECT_EQ(platform ? std::optional<std::string>(*platform) : std::nullopt, row.asked);
    EXPECT_EQ(probed, row.x11Probed);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PlatformToAskTest,
    testing::Values(AskCase{"WaylandWithXWayland", nullptr, "wayland-0", ":0", true, "xcb", true},
                    // Qt is not to try a display that does not open, and say so.
                    AskCase{"WaylandWithDeadX11", nullptr, "wayland-0", ":0", false, "wayland", true},
                    AskCase{"EmptyChoiceIsNoChoice", "", "wayland-0", ":0", true, "xcb", true},
                    AskCase{"PlayerChoseWayland", "wayland", "wayland-0", ":0", true, std::nullopt, false},
                    AskCase{"PlayerChoseXcbBesideDeadX11", "xcb", "wayland-0", ":0", false, std::nullopt, false},
                    AskCase{"PlayerChoseOffscreen", "offscreen", "wayland-0", ":0", true, std::nullopt, false},
                    AskCase{"WaylandOnly", nullptr, "wayland-0", nullptr, true, std::nullopt, false},
                    AskCase{"WaylandWithEmptyDisplay", nullptr, "wayland-0", "", true, std::nullopt, false},
                    // X11 alone is Qt's own choice, and costs no second connection.
                    AskCase{"X11Only", nullptr, nullptr, ":0", true, std::nullopt, false},
                    AskCase{"X11WithEmptyWaylandDisplay", nullptr, "", ":0", false, std::nullopt, false},
                    AskCase{"NoDisplay", nullptr, nullptr, nullptr, false, std::nullopt, false}),
    [](const testing::TestParamInfo<AskCase>& info) { return std::string(info.param.name); });

} // namespace
