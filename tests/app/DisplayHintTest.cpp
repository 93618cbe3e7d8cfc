#include "Platform.h"
#include "Language.h"

#include <QTranslator>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

// Names in a failure's message, not bytes.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

namespace fs = std::filesystem;

// --- Where the game runs from ---------------------------------------------

struct TreeCase {
    const char* name;
    const char* program; // below a scratch folder that holds build-run/CMakeCache.txt
    bool fromBuildTree;
};

void PrintTo(const TreeCase& row, std::ostream* out) { *out << row.name; }

class RunsFromBuildTreeTest : public testing::TestWithParam<TreeCase> {
protected:
    static void SetUpTestSuite()
    {
        root = fs::temp_directory_path() / ("havlo-display-hint-" + std::to_string(::getpid()));
        fs::create_directories(root / "build-run" / "app");
        fs::create_directories(root / "build-run2" / "app");
        fs::create_directories(root / "usr" / "bin");
        std::ofstream(root / "build-run" / "CMakeCache.txt") << "CMAKE_HOME_DIRECTORY:INTERNAL=/src\n";
        // A folder named like the cache is no cache.
        fs::create_directories(root / "usr" / "CMakeCache.txt");
    }
    static void TearDownTestSuite() { fs::remove_all(root); }
    static fs::path root;
};
fs::path RunsFromBuildTreeTest::root;

TEST_P(RunsFromBuildTreeTest, TellsACheckoutFromAnInstall)
{
    const TreeCase& row = GetParam();
    const fs::path program = *row.program ? root / row.program : fs::path();
    EXPECT_EQ(havlo::RunsFromBuildTree(program), row.fromBuildTree) << program;
}

INSTANTIATE_TEST_SUITE_P(
    Places, RunsFromBuildTreeTest,
    testing::Values(TreeCase{"MakeRunBuild", "build-run/app/havlo", true},
                    TreeCase{"CacheSeveralFoldersUp", "build-run/tests/app/deep/havlo", true},
                    TreeCase{"DotDotBackIntoTree", "build-run/tests/../app/havlo", true},
                    TreeCase{"Installed", "usr/bin/havlo", false},
                    TreeCase{"SiblingFolderSharingThePrefix", "build-run2/app/havlo", false},
                    TreeCase{"DotDotOutOfTree", "build-run/../usr/bin/havlo", false},
                    TreeCase{"ProgramPathUnknown", "", false}),
    [](const testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

// --- The platforms the player named ---------------------------------------

struct NamedCase {
    const char* name;
    const char* variable; // null when unset
    QStringList platforms;
};

void PrintTo(const NamedCase& row, std::ostream* out) { *out << row.name; }

class PlatformsNamedTest : public testing::TestWithParam<NamedCase> {};

TEST_P(PlatformsNamedTest, ReadsTheNamesWithoutTheirOptions)
{
    EXPECT_EQ(havlo::PlatformsNamed(QString::fromUtf8(GetParam().variable)), GetParam().platforms);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, PlatformsNamedTest,
    testing::Values(NamedCase{"Unset", nullptr, {}}, NamedCase{"Empty", "", {}},
                    NamedCase{"OneName", "linuxfb", {"linuxfb"}},
                    NamedCase{"NameWithOptions", "offscreen:configfile=/a:b.json", {"offscreen"}},
                    NamedCase{"FallbackList", "wayland;xcb", {"wayland", "xcb"}},
                    NamedCase{"EmptyEntriesSkipped", ";xcb;", {"xcb"}}),
    [](const testing::TestParamInfo<NamedCase>& info) { return std::string(info.param.name); });

// --- The platforms Qt has, from its own last word -------------------------

struct AvailableCase {
    const char* name;
    const char* message; // Qt's fatal message where no platform opened
    QStringList platforms;
};

void PrintTo(const AvailableCase& row, std::ostream* out) { *out << row.name; }

class PlatformsAvailableTest : public testing::TestWithParam<AvailableCase> {};

TEST_P(PlatformsAvailableTest, ReadsTheListSorted)
{
    EXPECT_EQ(havlo::PlatformsAvailable(QString::fromUtf8(GetParam().message)), GetParam().platforms);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, PlatformsAvailableTest,
    testing::Values(
        AvailableCase{"QtsOwnWords",
                      "This application failed to start because no Qt platform plugin could be initialized. "
                      "Reinstalling the application may fix this problem.\n\n"
                      "Available platform plugins are: wayland-egl, minimal, linuxfb, offscreen, xcb, wayland.\n",
                      {"linuxfb", "minimal", "offscreen", "wayland", "wayland-egl", "xcb"}},
        // The sentence's full stop ends the list, not a name.
        AvailableCase{"OneWithoutNewline", "Available platform plugins are: offscreen.", {"offscreen"}},
        AvailableCase{"NoPluginsAtAll", "Available platform plugins are: .\n", {}},
        // Another fatal message tells nothing of the platforms.
        AvailableCase{"NoList", "QWidget: Must construct a QApplication before a QWidget", {}}),
    [](const testing::TestParamInfo<AvailableCase>& info) { return std::string(info.param.name); });

// --- The line ---------------------------------------------------------------

const QStringList withoutWayland{"eglfs", "linuxfb", "minimal", "offscreen", "vnc", "xcb"};
const QStringList withWayland{"eglfs", "linuxfb", "minimal", "offscreen", "vnc", "wayland", "xcb"};

struct LineCase {
    const char* name;
    havlo::DisplayFailure failure;
    std::vector<std::string> says; // what failed and what helps, each in the line
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class NoDisplayLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(NoDisplayLineTest, SaysWhatFailedAndWhatHelpsInOneLine)
{
    const std::string line = havlo::NoDisplayLine(GetParam().failure);
    EXPECT_TRUE(line.starts_with("havlo: ")) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    for (const std::string& words : GetParam().says)
        EXPECT_NE(line.find(words), std::string::npos) << "missing \"" << words << "\" in: " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, NoDisplayLineTest,
    testing::Values(
        LineCase{"NoDisplayInACheckout",
                 {.available = withoutWayland, .fromBuildTree = true},
                 {"no graphical display could be opened", "'apt-get install xvfb'", "'xvfb-run make run'"}},
        LineCase{"NoDisplayInstalled",
                 {.available = withoutWayland},
                 {"no graphical display could be opened", "'apt-get install xvfb'", "'xvfb-run havlo'"}},
        LineCase{"LiveWaylandWithoutQtsPlugin",
                 {.wayland = "wayland-1", .available = withoutWayland},
                 {"Wayland display 'wayland-1'", "not installed", "'apt-get install qt6-wayland'"}},
        // With the plugin there, Wayland itself failed: no package helps.
        LineCase{"LiveWaylandWithQtsPlugin",
                 {.wayland = "wayland-1", .available = withWayland, .fromBuildTree = true},
                 {"no graphical display could be opened", "'xvfb-run make run'"}},
        LineCase{"WaylandChosenWithoutQtsPlugin",
                 {.chosen = {"wayland"}, .available = withoutWayland},
                 {"Wayland platform is not installed", "'apt-get install qt6-wayland'"}},
        LineCase{"WaylandEglChosenWithoutQtsPlugin",
                 {.chosen = {"wayland-egl"}, .available = withoutWayland},
                 {"Wayland platform is not installed", "'apt-get install qt6-wayland'"}},
        LineCase{"UnknownPlatform",
                 {.chosen = {"no-such-platform"}, .wayland = "wayland-1", .available = withoutWayland},
                 {"'no-such-platform' named in QT_QPA_PLATFORM is unknown",
                  "available ones are eglfs, linuxfb, minimal, offscreen, vnc, xcb"}},
        // Qt tries the list in order; the first it lacks is what to mend.
        LineCase{"UnknownInAList",
                 {.chosen = {"xcb", "nosuch"}, .available = withoutWayland},
                 {"'nosuch' named in QT_QPA_PLATFORM is unknown"}},
        LineCase{"KnownPlatformWithoutScreen",
                 {.chosen = {"linuxfb"}, .available = withoutWayland, .fromBuildTree = true},
                 {"'linuxfb' named in QT_QPA_PLATFORM opened no screen", "leave QT_QPA_PLATFORM unset"}},
        // Qt opened the platform, with no screen: what it has is not known.
        LineCase{"ChosenOpenedWithoutScreen",
                 {.chosen = {"linuxfb"}, .wayland = "wayland-1"},
                 {"'linuxfb' named in QT_QPA_PLATFORM opened no screen"}},
        LineCase{"LiveWaylandWherePlatformsUnknown",
                 {.wayland = "wayland-1", .fromBuildTree = true},
                 {"no graphical display could be opened", "'xvfb-run make run'"}},
        LineCase{"KnownListWithoutScreen",
                 {.chosen = {"wayland", "xcb"}, .available = withWayland},
                 {"'wayland;xcb' named in QT_QPA_PLATFORM opened no screen"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// --- The line in the player's language ------------------------------------

struct LanguageCase {
    const char* name;
    const char* language;
    const char* line; // whole: the commands stay as they are typed
};

void PrintTo(const LanguageCase& row, std::ostream* out) { *out << row.name; }

class NoDisplayLineLanguageTest : public testing::TestWithParam<LanguageCase> {};

// Told before the application exists, so from the translation itself.
TEST_P(NoDisplayLineLanguageTest, SpeaksThePlayersLanguage)
{
    const auto words = havlo::GameTranslation(GetParam().language);
    EXPECT_EQ(words != nullptr, *GetParam().language != '\0');
    EXPECT_EQ(havlo::NoDisplayLine({.available = withoutWayland}, words.get()), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NoDisplayLineLanguageTest,
    testing::Values(LanguageCase{"English", "",
                                 "havlo: no graphical display could be opened; for a virtual one, install it with "
                                 "'apt-get install xvfb' (as root) and start the game with 'xvfb-run havlo'"},
                    LanguageCase{"Danish", "da",
                                 "havlo: ingen grafisk skærm kunne åbnes; installér en virtuel med "
                                 "'apt-get install xvfb' (som root), og start spillet med 'xvfb-run havlo'"},
                    LanguageCase{"Bokmaal", "nb",
                                 "havlo: ingen grafisk skjerm kunne åpnes; installer en virtuell med "
                                 "'apt-get install xvfb' (som root), og start spillet med 'xvfb-run havlo'"},
                    LanguageCase{"Icelandic", "is",
                                 "havlo: enginn myndrænn skjár opnaðist; settu upp sýndarskjá með "
                                 "'apt-get install xvfb' (sem root) og ræstu leikinn með 'xvfb-run havlo'"},
                    LanguageCase{"Swedish", "sv",
                                 "havlo: ingen grafisk skärm kunde öppnas; installera en virtuell med "
                                 "'apt-get install xvfb' (som root) och starta spelet med 'xvfb-run havlo'"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

} // namespace
