/*
 * Checks how the game tells a build tree from an install, reads the platforms a player named,
 * finds the platforms Qt has plugins for, and words the one line for a display that could not be
 * opened. Each suite is driven by a table: a row holds the input with the expected result, and its
 * name becomes the test's name. The suites that look at folders make a scratch tree before their
 * first case and remove it after the last. The suites for the line fill a DisplayFailure by hand,
 * so a row states what a display did instead of probing one.
 */
#include "Platform.h"
#include "Language.h"

#include <QLibraryInfo>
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
    // Becomes part of the test's name, so it must be unique in the table and hold only ASCII
    // letters, digits and underscores.
    const char* name;
    // Empty stands for a program whose path is not known.
    const char* program; // below a scratch folder that holds build-run/CMakeCache.txt
    bool fromBuildTree;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TreeCase.
void PrintTo(const TreeCase& row, std::ostream* out) { *out << row.name; }

// The cases only read the scratch tree, so one tree, made once, serves the whole suite.
class RunsFromBuildTreeTest : public testing::TestWithParam<TreeCase> {
protected:
    // Makes three places to run from: build-run with a cache file, build-run2 with none, and usr,
    // where the cache's name belongs to a folder. No program file is made, nor is build-run/tests,
    // so the rows ask about paths that do not exist in full.
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("havlo-display-hint-" + std::to_string(::getpid()));
        // The folders come before the cache file, since an ofstream creates a file but not the
        // folder it lies in.
        fs::create_directories(root / "build-run" / "app");
        fs::create_directories(root / "build-run2" / "app");
        fs::create_directories(root / "usr" / "bin");
        // The temporary stream closes at the end of this statement, so the cache is written out
        // before a case looks for it.
        std::ofstream(root / "build-run" / "CMakeCache.txt") << "CMAKE_HOME_DIRECTORY:INTERNAL=/src\n";
        // A folder named like the cache is no cache.
        fs::create_directories(root / "usr" / "CMakeCache.txt");
    }
    static void TearDownTestSuite() { fs::remove_all(root); }
    static fs::path root;
};
// Static because the suite's set-up and tear-down run without a fixture object. It is an empty
// path until the set-up fills it.
fs::path RunsFromBuildTreeTest::root;

TEST_P(RunsFromBuildTreeTest, TellsACheckoutFromAnInstall)
{
    const TreeCase& row = GetParam();
    // An empty name must give an empty path. Joined to root it would give the scratch folder
    // itself, which is a known place and a different case.
    const fs::path program = *row.program ? root / row.program : fs::path();
    EXPECT_EQ(havlo::RunsFromBuildTree(program), row.fromBuildTree) << program;
}

// The text build-run2 begins with build-run, so comparing paths as plain strings would take the
// sibling for the tree. The rows with '..' go both ways: build-run/tests/../app is build-run/app,
// inside the tree, while build-run/../usr/bin is usr/bin, outside it. The cache may lie several
// folders above the program, not just one.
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
    // fromUtf8 turns a null pointer into a null QString and "" into an empty one, so Unset and
    // Empty test both forms, and both must give no names.
    EXPECT_EQ(havlo::PlatformsNamed(QString::fromUtf8(GetParam().variable)), GetParam().platforms);
}

// Entries are parted by ';' and an entry's options start at its first ':'. So
// offscreen:configfile=/a:b.json gives offscreen, although its options hold a second colon. The
// order is kept, as it is the order in which Qt tries them: wayland;xcb gives wayland, then xcb.
INSTANTIATE_TEST_SUITE_P(
    Variables, PlatformsNamedTest,
    testing::Values(NamedCase{"Unset", nullptr, {}}, NamedCase{"Empty", "", {}},
                    NamedCase{"OneName", "linuxfb", {"linuxfb"}},
                    NamedCase{"NameWithOptions", "offscreen:configfile=/a:b.json", {"offscreen"}},
                    NamedCase{"FallbackList", "wayland;xcb", {"wayland", "xcb"}},
                    NamedCase{"EmptyEntriesSkipped", ";xcb;", {"xcb"}}),
    [](const testing::TestParamInfo<NamedCase>& info) { return std::string(info.param.name); });

// --- The platforms Qt has, from its plugins' metadata ----------------------

// Folders of a case: Qt's own platforms, another kind of Qt plugin, and
// scratch folders made by the suite.
enum class Folder { QtsPlatforms, QtsImageFormats, Empty, NoPlugin, Missing };

struct AvailableCase {
    const char* name;
    std::vector<Folder> folders;
    // A subset rather than the full list, because a Qt installation may have more platforms than
    // these.
    QStringList includes; // each of these among the platforms
    // Needed beside includes, since an empty includes list checks nothing by itself.
    bool none;            // no platform at all
};

void PrintTo(const AvailableCase& row, std::ostream* out) { *out << row.name; }

class PlatformsAvailableTest : public testing::TestWithParam<AvailableCase> {
protected:
    // Makes two of the scratch folders. The one for Folder::Missing is left out on purpose, and
    // Qt's own folders are used where they are.
    static void SetUpTestSuite()
    {
        scratch = fs::temp_directory_path() / ("havlo-platforms-" + std::to_string(::getpid()));
        fs::create_directories(scratch / "empty");
        fs::create_directories(scratch / "no-plugin");
        // A file named as a platform plugin is named, that is no library.
        std::ofstream(scratch / "no-plugin" / "libqhavlo.so") << "IID QPlatformIntegrationFactory\n";
    }
    static void TearDownTestSuite() { fs::remove_all(scratch); }
    // Turns a row's Folder into a path while the test runs. The table cannot hold the paths
    // themselves, because it is built before SetUpTestSuite has filled scratch.
    static QString Path(Folder folder)
    {
        // Asked of the Qt in use, so the test follows wherever that Qt keeps its plugins.
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        const auto scratchFolder = [](const char* name) { return QString::fromStdString((scratch / name).string()); };
        switch (folder) {
        case Folder::QtsPlatforms: return plugins + "/platforms";
        case Folder::QtsImageFormats: return plugins + "/imageformats";
        case Folder::Empty: return scratchFolder("empty");
        case Folder::NoPlugin: return scratchFolder("no-plugin");
        case Folder::Missing: return scratchFolder("missing");
        }
        // The switch covers all the enumerators; this return serves a value outside them.
        return {};
    }
    static fs::path scratch;
};
fs::path PlatformsAvailableTest::scratch;

TEST_P(PlatformsAvailableTest, ReadsThePlatformPluginsSortedOnce)
{
    // Order and repeats are passed on as the row gives them, so that sorting and removing
    // duplicates are left to PlatformsAvailable.
    QStringList folders;
    for (const Folder folder : GetParam().folders)
        folders << Path(folder);
    const QStringList platforms = havlo::PlatformsAvailable(folders);
    for (const QString& platform : GetParam().includes)
        EXPECT_TRUE(platforms.contains(platform)) << platform.toStdString() << " missing";
    // Checks both ways: a row with none set needs an empty list, and a row without it needs at
    // least one platform.
    EXPECT_EQ(platforms.isEmpty(), GetParam().none);
    // The sorted copy without repeats equals the result only if the result was already in order
    // with each name once. QtsOwnTwice gives the same folder twice, so a plain joining of the
    // folders' lists would fail here.
    QStringList sorted = platforms;
    sorted.sort();
    sorted.removeDuplicates();
    EXPECT_EQ(platforms, sorted);
}

#ifdef _WIN32
// The Qt built for Windows has the Windows platform and the two without a display.
const QStringList debiansOwn{"minimal", "offscreen", "windows"};
#else
// Debian's Qt has the X11 platform and the two without a display.
const QStringList debiansOwn{"minimal", "offscreen", "xcb"};
#endif

// Folders that are missing or empty add nothing and must not end the search, so QtsOwnAfterOthers
// puts both before Qt's own. The image format plugins are real Qt plugins of another kind, and
// libqhavlo.so has a plugin's file name but holds only text; neither may count as a platform.
INSTANTIATE_TEST_SUITE_P(
    Folders, PlatformsAvailableTest,
    testing::Values(AvailableCase{"QtsOwn", {Folder::QtsPlatforms}, debiansOwn, false},
                    AvailableCase{"QtsOwnTwice", {Folder::QtsPlatforms, Folder::QtsPlatforms}, debiansOwn, false},
                    AvailableCase{"QtsOwnAfterOthers", {Folder::Missing, Folder::Empty, Folder::QtsPlatforms},
                                  debiansOwn, false},
                    AvailableCase{"OtherPluginsAreNoPlatforms", {Folder::QtsImageFormats}, {}, true},
                    AvailableCase{"FileThatIsNoPlugin", {Folder::NoPlugin}, {}, true},
                    AvailableCase{"EmptyFolder", {Folder::Empty}, {}, true},
                    AvailableCase{"MissingFolder", {Folder::Missing}, {}, true},
                    AvailableCase{"NoFolder", {}, {}, true}),
    [](const testing::TestParamInfo<AvailableCase>& info) { return std::string(info.param.name); });

// --- The line ---------------------------------------------------------------

const QStringList withoutWayland{"eglfs", "linuxfb", "minimal", "offscreen", "vnc", "xcb"};
// Differs from withoutWayland by the one entry wayland, so two rows can show what that plugin's
// presence changes in the line.
const QStringList withWayland{"eglfs", "linuxfb", "minimal", "offscreen", "vnc", "wayland", "xcb"};

struct LineCase {
    const char* name;
    // Fields that a row leaves out keep their defaults, so {.available = withoutWayland} names no
    // display and no chosen platform.
    havlo::DisplayFailure failure;
    std::vector<std::string> says;  // what failed and what helps, each in the line
    std::vector<std::string> never; // advice that does not fit
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class NoDisplayLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(NoDisplayLineTest, SaysWhatFailedAndWhatHelpsInOneLine)
{
    // No translation is passed, so the line is in English, as the rows' fragments are.
    const std::string line = havlo::NoDisplayLine(GetParam().failure);
    // Two rules hold for every row: the line starts with the program's name, and it has no line
    // break, not even at its end.
    EXPECT_TRUE(line.starts_with("havlo: ")) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // Fragments leave the words around them free to change. Whole lines are compared in the
    // language suite further down.
    for (const std::string& words : GetParam().says)
        EXPECT_NE(line.find(words), std::string::npos) << "missing \"" << words << "\" in: " << line;
    // Advice for some other failure would send the player the wrong way, so its absence is tested
    // as well.
    for (const std::string& words : GetParam().never)
        EXPECT_EQ(line.find(words), std::string::npos) << "\"" << words << "\" does not fit: " << line;
}

// The never list of rows where a virtual display would miss the cause: a named display that
// failed, or the player's own choice of platform.
const std::vector<std::string> virtualDisplay{"xvfb"};
// A std::string rather than a literal, so that BothDead can append to it with + and so check the
// order: the X display first, then "; " and the Wayland one.
const std::string deadX11 = "the X display ':987' did not answer";

// A chosen platform decides the line before any named display does. With no choice, each named
// display is reported by what it did. With no display named either, the advice is xvfb, and
// fromBuildTree picks the command: 'xvfb-run make run' in a checkout, 'xvfb-run havlo' otherwise.
// An empty available list means that Qt's platforms are not known, so nothing is called missing:
// LiveWaylandWherePlatformsUnknown expects "answered, but", where the row with withoutWayland
// expects the qt6-wayland package.
INSTANTIATE_TEST_SUITE_P(
    Failures, NoDisplayLineTest,
    testing::Values(
        LineCase{"NoDisplayInACheckout",
                 {.available = withoutWayland, .fromBuildTree = true},
                 {"no graphical display could be opened", "'apt-get install xvfb'", "'xvfb-run make run'"},
                 {"X display", "Wayland display"}},
        LineCase{"NoDisplayInstalled",
                 {.available = withoutWayland},
                 {"no graphical display could be opened", "'apt-get install xvfb'", "'xvfb-run havlo'"},
                 {"make run"}},
        // A display named that did not open is what to mend, not the lack of one.
        LineCase{"DeadX11", {.x11 = ":987", .available = withWayland, .fromBuildTree = true}, {deadX11},
                 {"xvfb", "XAUTHORITY", "let the game in"}},
        // A server that listens, yet did not let the game in, refused it.
        LineCase{"RefusingX11",
                 {.x11 = "localhost:10.0", .x11Listens = true, .available = withWayland},
                 {"the X display 'localhost:10.0' did not let the game in", "XAUTHORITY"},
                 {"xvfb", "did not answer"}},
        LineCase{"DeadWayland",
                 {.wayland = "wayland-9", .available = withWayland},
                 {"the Wayland display 'wayland-9' did not answer"},
                 {"X display", "xvfb", "not installed"}},
        LineCase{"DeadWaylandByPath",
                 {.wayland = "/run/user/1000/wayland-9", .available = withoutWayland},
                 {"the Wayland display '/run/user/1000/wayland-9' did not answer"},
                 {"not installed", "xvfb"}},
        LineCase{"BothDead",
                 {.x11 = ":987", .wayland = "wayland-9", .available = withWayland},
                 {deadX11 + "; the Wayland display 'wayland-9' did not answer"},
                 virtualDisplay},
        LineCase{"LiveWaylandWithoutQtsPlugin",
                 {.wayland = "wayland-1", .waylandAnswers = true, .available = withoutWayland},
                 {"Wayland display 'wayland-1'", "not installed", "'apt-get install qt6-wayland'"},
                 {"did not answer", "xvfb"}},
        LineCase{"DeadX11BesideLiveWaylandWithoutQtsPlugin",
                 {.x11 = ":987", .wayland = "wayland-1", .waylandAnswers = true, .available = withoutWayland},
                 {deadX11, "; the Wayland display 'wayland-1' needs Qt's Wayland platform", "qt6-wayland"},
                 virtualDisplay},
        // With the plugin there, Wayland itself failed: no package helps.
        LineCase{"LiveWaylandWithQtsPlugin",
                 {.wayland = "wayland-1", .waylandAnswers = true, .available = withWayland, .fromBuildTree = true},
                 {"the Wayland display 'wayland-1' answered, but Qt's Wayland platform could not open it"},
                 {"not installed", "xvfb"}},
        LineCase{"LiveWaylandWherePlatformsUnknown",
                 {.wayland = "wayland-1", .waylandAnswers = true},
                 {"the Wayland display 'wayland-1' answered, but"},
                 {"not installed", "xvfb"}},
        LineCase{"WaylandChosenWithoutQtsPlugin",
                 {.chosen = {"wayland"}, .available = withoutWayland},
                 {"Wayland platform is not installed", "'apt-get install qt6-wayland'"},
                 {}},
        LineCase{"WaylandEglChosenWithoutQtsPlugin",
                 {.chosen = {"wayland-egl"}, .available = withoutWayland},
                 {"Wayland platform is not installed", "'apt-get install qt6-wayland'"},
                 {}},
        // The player's choice is what failed, whatever displays are named.
        LineCase{"UnknownPlatform",
                 {.chosen = {"no-such-platform"}, .x11 = ":987", .wayland = "wayland-1", .available = withoutWayland},
                 {"'no-such-platform' named in QT_QPA_PLATFORM is unknown",
                  "available ones are eglfs, linuxfb, minimal, offscreen, vnc, xcb"},
                 {"X display", "Wayland display"}},
        // Qt tries the list in order; the first it lacks is what to mend.
        LineCase{"UnknownInAList",
                 {.chosen = {"xcb", "nosuch"}, .available = withoutWayland},
                 {"'nosuch' named in QT_QPA_PLATFORM is unknown"},
                 {}},
        LineCase{"KnownPlatformWithoutScreen",
                 {.chosen = {"linuxfb"}, .available = withoutWayland, .fromBuildTree = true},
                 {"'linuxfb' named in QT_QPA_PLATFORM opened no screen", "leave QT_QPA_PLATFORM unset"},
                 virtualDisplay},
        // Qt opened the platform, with no screen: what it has is not known.
        LineCase{"ChosenOpenedWithoutScreen",
                 {.chosen = {"linuxfb"}, .wayland = "wayland-1"},
                 {"'linuxfb' named in QT_QPA_PLATFORM opened no screen"},
                 {"Wayland display"}},
        LineCase{"KnownListWithoutScreen",
                 {.chosen = {"wayland", "xcb"}, .available = withWayland},
                 {"'wayland;xcb' named in QT_QPA_PLATFORM opened no screen"},
                 {}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// --- The line in the player's language ------------------------------------

struct LanguageCase {
    const char* name;
    // Empty for English, which has no translation to load.
    const char* language;
    const char* line; // whole: the commands and the displays' names stay as they are typed
    // The failure shared by the first five rows, one for each language: an installed game with no
    // display named. A row that gives its own failure replaces this whole value, so its available
    // list is empty unless it sets one.
    havlo::DisplayFailure failure{.available = withoutWayland};
};

void PrintTo(const LanguageCase& row, std::ostream* out) { *out << row.name; }

class NoDisplayLineLanguageTest : public testing::TestWithParam<LanguageCase> {};

// Told before the application exists, so from the translation itself.
TEST_P(NoDisplayLineLanguageTest, SpeaksThePlayersLanguage)
{
    // Held in a variable so that the translation outlives the call below, which gets only a plain
    // pointer.
    const auto words = havlo::GameTranslation(GetParam().language);
    // A language must give a translation and the empty name must give null. Null is valid input
    // for the next check, so the test goes on either way.
    EXPECT_EQ(words != nullptr, *GetParam().language != '\0');
    EXPECT_EQ(havlo::NoDisplayLine(GetParam().failure, words.get()), GetParam().line);
}

// The lines are compared byte for byte, accented letters included, so this source must stay in
// UTF-8. LiveWaylandBokmaal lists wayland as available, which makes the line name Qt's platform as
// what failed instead of a package to install.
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
                                 "'apt-get install xvfb' (som root) och starta spelet med 'xvfb-run havlo'"},
                    LanguageCase{"RefusingX11English", "",
                                 "havlo: the X display ':987' did not let the game in (as another user, or with a "
                                 "stale XAUTHORITY)",
                                 {.x11 = ":987", .x11Listens = true}},
                    LanguageCase{"RefusingX11Danish", "da",
                                 "havlo: X-skærmen ':987' lukkede ikke spillet ind (som en anden bruger eller med en "
                                 "forældet XAUTHORITY)",
                                 {.x11 = ":987", .x11Listens = true}},
                    LanguageCase{"BothDeadIcelandic", "is",
                                 "havlo: X-skjárinn ':987' svaraði ekki; Wayland-skjárinn 'wayland-9' svaraði ekki",
                                 {.x11 = ":987", .wayland = "wayland-9"}},
                    LanguageCase{"DeadWaylandSwedish", "sv", "havlo: Wayland-skärmen 'wayland-9' svarade inte",
                                 {.wayland = "wayland-9"}},
                    LanguageCase{"LiveWaylandBokmaal", "nb",
                                 "havlo: Wayland-skjermen 'wayland-1' svarte, men Qts Wayland-plattform kunne ikke "
                                 "åpne den",
                                 {.wayland = "wayland-1", .waylandAnswers = true, .available = {"wayland", "xcb"}}}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

} // namespace
