// The platforms the game asks Qt for: X11 beside a Wayland display (Wayland
// where that X11 display does not answer), else what the player or Qt chooses.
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
    std::optional<std::string> asked;
};

void PrintTo(const AskCase& row, std::ostream* out) { *out << row.name; }

class PlatformToAskTest : public testing::TestWithParam<AskCase> {};

TEST_P(PlatformToAskTest, AsksForX11OnlyBesideAWaylandDisplay)
{
    const AskCase& row = GetParam();
    const auto platform = havlo::PlatformToAsk(row.chosen, row.wayland, row.x11);
    EXPECT_EQ(platform ? std::optional<std::string>(*platform) : std::nullopt, row.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PlatformToAskTest,
    testing::Values(AskCase{"WaylandWithXWayland", nullptr, "wayland-0", ":0", "xcb;wayland"},
                    AskCase{"EmptyChoiceIsNoChoice", "", "wayland-0", ":0", "xcb;wayland"},
                    AskCase{"PlayerChoseWayland", "wayland", "wayland-0", ":0", std::nullopt},
                    AskCase{"PlayerChoseOffscreen", "offscreen", "wayland-0", ":0", std::nullopt},
                    AskCase{"WaylandOnly", nullptr, "wayland-0", nullptr, std::nullopt},
                    AskCase{"WaylandWithEmptyDisplay", nullptr, "wayland-0", "", std::nullopt},
                    AskCase{"X11Only", nullptr, nullptr, ":0", std::nullopt},
                    AskCase{"X11WithEmptyWaylandDisplay", nullptr, "", ":0", std::nullopt},
                    AskCase{"NoDisplay", nullptr, nullptr, nullptr, std::nullopt}),
    [](const testing::TestParamInfo<AskCase>& info) { return std::string(info.param.name); });

} // namespace
