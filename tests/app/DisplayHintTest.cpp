#include "DisplayHint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

struct HintCase {
    const char* name;
    const char* program;
    const char* buildTree;
    const char* start; // what the line tells the player to run
};

void PrintTo(const HintCase& row, std::ostream* out)
{
    *out << row.name;
}

class NoDisplayLineTest : public testing::TestWithParam<HintCase> {};

TEST_P(NoDisplayLineTest, NamesHowToStartTheGameFromWhereItRuns)
{
    const HintCase& row = GetParam();
    const std::string line = havlo::NoDisplayLine(row.program, row.buildTree);
    EXPECT_NE(line.find("apt-get install xvfb"), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("'") + row.start + "'"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Places, NoDisplayLineTest,
    testing::Values(
        HintCase{.name = "MakeRunBuild", .program = "/home/a/havlo/build-run/app/havlo",
                 .buildTree = "/home/a/havlo/build-run", .start = "xvfb-run make run"},
        HintCase{.name = "TreeWithTrailingSlash", .program = "/src/build/app/havlo",
                 .buildTree = "/src/build/", .start = "xvfb-run make run"},
        HintCase{.name = "DotDotBackIntoTree", .program = "/src/build/tests/../app/havlo",
                 .buildTree = "/src/build", .start = "xvfb-run make run"},
        HintCase{.name = "InstalledFromPackage", .program = "/usr/bin/havlo",
                 .buildTree = "/root/havlo/build-package", .start = "xvfb-run havlo"},
        HintCase{.name = "InstalledForOneUser", .program = "/home/a/.local/bin/havlo",
                 .buildTree = "/home/a/havlo/build", .start = "xvfb-run havlo"},
        HintCase{.name = "SiblingFolderSharingThePrefix", .program = "/src/build-run2/app/havlo",
                 .buildTree = "/src/build-run", .start = "xvfb-run havlo"},
        HintCase{.name = "DotDotOutOfTree", .program = "/src/build/../usr/bin/havlo",
                 .buildTree = "/src/build", .start = "xvfb-run havlo"},
        HintCase{.name = "ProgramPathUnknown", .program = "",
                 .buildTree = "/src/build", .start = "xvfb-run havlo"},
        HintCase{.name = "TheTreeItself", .program = "/src/build",
                 .buildTree = "/src/build", .start = "xvfb-run havlo"}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

} // namespace
