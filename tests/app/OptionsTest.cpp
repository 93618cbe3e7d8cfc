// The command line, read before any window opens: --help and --version
// answer, anything else is refused in one line, and no argument at all plays.
#include "Language.h"
#include "Options.h"

#include <QTranslator>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Puts a program path first, as argv has it, so {"--help"} becomes a list of two. Without that
// entry the first option would stand in the program's place.
QStringList Arguments(const std::vector<const char*>& given)
{
    QStringList arguments{QStringLiteral("/usr/games/havlo")};
    for (const char* argument : given)
        arguments << QString::fromUtf8(argument);
    return arguments;
}

// Compared whole, so a change in the wording, the column spaces or the closing line break fails
// the help rows.
const std::string englishHelp = "Usage: havlo [option]\n"
                                "Run a farm in a North Atlantic settlement in the year 1050.\n"
                                "\n"
                                "Options:\n"
                                "  -h, --help     Shows this help.\n"
                                "  -v, --version  Shows the game's version.\n";
// HAVLO_VERSION is taken in when the test is compiled, so the expected text follows the version
// without an edit here.
const std::string version = std::string("havlo ") + HAVLO_VERSION + "\n";

// Refusals share their start and end, so a row gives just the cause: "unexpected argument
// 'saved.game'" becomes "havlo: unexpected argument 'saved.game'; 'havlo --help' lists the
// options" and a line break.
std::string Refused(const std::string& what) { return "havlo: " + what + "; 'havlo --help' lists the options\n"; }

struct OptionCase {
    const char* name;
    // Without the program's path, which Arguments adds.
    std::vector<const char*> arguments;
    std::optional<havlo::CommandLineAnswer> answer; // none: the game is played
};

void PrintTo(const OptionCase& row, std::ostream* out) { *out << row.name; }

class AnswerCommandLineTest : public testing::TestWithParam<OptionCase> {};

TEST_P(AnswerCommandLineTest, AnswersOrRefusesBeforeAnyWindow)
{
    const auto answer = havlo::AnswerCommandLine(Arguments(GetParam().arguments));
    // ASSERT, because the lines below read both optionals, and the row's would be empty if only
    // the function had answered.
    ASSERT_EQ(answer.has_value(), GetParam().answer.has_value());
    if (answer) {
        // Status 0 goes with an answer the player asked for, 2 with a refusal.
        EXPECT_EQ(answer->status, GetParam().answer->status);
        EXPECT_EQ(answer->text, GetParam().answer->text);
    }
}

// A wrong argument beats help, and help beats version, whatever their order. One dash also starts
// a long name: -help is help, and -bogus is one unknown name, not a run of letters. An unknown
// option is named without its value, so --bogus=1 gives '--bogus', while a known option that takes
// no value is quoted whole, '--version=2'. After "--" everything is a plain argument: alone it
// plays, but followed by --help it is refused.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AnswerCommandLineTest,
    testing::Values(
        OptionCase{"NoArgumentPlays", {}, std::nullopt},
        OptionCase{"EndOfOptionsAlonePlays", {"--"}, std::nullopt},
        OptionCase{"Help", {"--help"}, havlo::CommandLineAnswer{0, englishHelp}},
        OptionCase{"HelpShort", {"-h"}, havlo::CommandLineAnswer{0, englishHelp}},
        OptionCase{"HelpWithOneDash", {"-help"}, havlo::CommandLineAnswer{0, englishHelp}},
        OptionCase{"Version", {"--version"}, havlo::CommandLineAnswer{0, version}},
        OptionCase{"VersionShort", {"-v"}, havlo::CommandLineAnswer{0, version}},
        OptionCase{"HelpWinsOverVersion", {"--version", "--help"}, havlo::CommandLineAnswer{0, englishHelp}},
        OptionCase{"UnknownNamedAsTyped", {"--bogus"}, havlo::CommandLineAnswer{2, Refused("unknown option '--bogus'")}},
        OptionCase{"UnknownWithOneDashIsOneName", {"-bogus"},
                   havlo::CommandLineAnswer{2, Refused("unknown option '-bogus'")}},
        OptionCase{"UnknownWithoutItsValue", {"--bogus=1"},
                   havlo::CommandLineAnswer{2, Refused("unknown option '--bogus'")}},
        // No help and no window where any argument is wrong.
        OptionCase{"UnknownBesideHelp", {"--help", "--bogus"},
                   havlo::CommandLineAnswer{2, Refused("unknown option '--bogus'")}},
        OptionCase{"ValueToAnOptionWithout", {"--version=2"},
                   havlo::CommandLineAnswer{2, Refused("unexpected argument '--version=2'")}},
        OptionCase{"FileName", {"saved.game"},
                   havlo::CommandLineAnswer{2, Refused("unexpected argument 'saved.game'")}},
        OptionCase{"OptionAfterEndOfOptionsIsAnArgument", {"--", "--help"},
                   havlo::CommandLineAnswer{2, Refused("unexpected argument '--help'")}}),
    [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

// In an unnamed namespace, so it does not clash with the LanguageCase of DisplayHintTest.cpp if
// both are linked into one program.
struct LanguageCase {
    const char* name;
    const char* language;
    const char* helpStart; // the help's first two lines
    const char* refusal;
};

void PrintTo(const LanguageCase& row, std::ostream* out) { *out << row.name; }

class AnswerInLanguageTest : public testing::TestWithParam<LanguageCase> {};

// Answered before the application exists, so from the translation itself;
// the option names and the command stay as they are typed.
TEST_P(AnswerInLanguageTest, SpeaksThePlayersLanguage)
{
    const auto words = havlo::GameTranslation(GetParam().language);
    // The table has no English row, so null means that the language did not load, and the checks
    // below would have no translation to test.
    ASSERT_NE(words, nullptr);
    const auto help = havlo::AnswerCommandLine(Arguments({"--help"}), words.get());
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->text.starts_with(GetParam().helpStart)) << help->text;
    // The spaces belong to the check: the option column keeps its width in each language, so the
    // descriptions stay in line.
    EXPECT_NE(help->text.find("  -h, --help     "), std::string::npos) << help->text;
    EXPECT_NE(help->text.find("  -v, --version  "), std::string::npos) << help->text;
    // Both English descriptions start with this word, so one search finds either of them left
    // untranslated.
    EXPECT_EQ(help->text.find("Shows"), std::string::npos) << "English left in: " << help->text;
    const auto refusal = havlo::AnswerCommandLine(Arguments({"--bogus"}), words.get());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, GetParam().refusal);
}

// Each helpStart runs to the end of the second line, so the usage line's placeholder and the
// game's description must both be translated.
INSTANTIATE_TEST_SUITE_P(
    Languages, AnswerInLanguageTest,
    testing::Values(LanguageCase{"Danish", "da", "Brug: havlo [tilvalg]\nDriv en gård i en nordatlantisk bygd i år 1050.\n",
                                 "havlo: ukendt tilvalg '--bogus'; 'havlo --help' viser tilvalgene\n"},
                    LanguageCase{"Bokmaal", "nb",
                                 "Bruk: havlo [alternativ]\nDriv en gård i en nordatlantisk bygd i år 1050.\n",
                                 "havlo: ukjent alternativ '--bogus'; 'havlo --help' viser alternativene\n"},
                    LanguageCase{"Icelandic", "is",
                                 "Notkun: havlo [valkostur]\nRektu bú í byggð við Norður-Atlantshaf árið 1050.\n",
                                 "havlo: óþekktur valkostur '--bogus'; 'havlo --help' sýnir valkostina\n"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

} // namespace
