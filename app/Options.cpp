/*
 * Answers a command line that asks for something other than playing. The overload on argc and argv
 * decodes the arguments, loads the translation and delivers the text; the overload on a string
 * list only parses and returns a status with its text, writing nothing. An empty optional from
 * either means that the game should start, while main returns a status at once, before a display
 * is opened.
 */
#include "Options.h"

#include <QCommandLineParser>
#include <QString>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Language.h"
#include "Platform.h"

namespace havlo {

// Refusals are decided before the options are looked at, so `--help foo` ends with status 2 rather
// than showing the help. With both options given, the help wins over the version.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments, const QTranslator* words)
{
    const auto say = [words](const char* text) { return Translated(words, "CommandLine", text); };
    const QString program = QStringLiteral(HAVLO_PROGRAM);
    // Both places are filled in a single arg() call, so a "%2" inside what the player typed stays
    // as it is; chained calls would replace it.
    const auto refuse = [&](const char* text, const QString& what) {
        return CommandLineAnswer{2, (program + ": " + say(text).arg(what, program + " --help")).toStdString() + "\n"};
    };
    const char* unexpected = QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'; '%2' lists the options");

    // Neither option declares a value name, so neither takes a value and `--help=1` makes the
    // parse fail.
    const QCommandLineOption help(QStringList{"h", "help"}), version(QStringList{"v", "version"});
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions); // `-help` is not -h -e -l -p
    parser.addOptions({help, version});
    if (!parser.parse(arguments)) {
        // The first unknown option as the player typed it (`--bogus=1` is
        // `--bogus`); where every option is known, one was given a value.
        const QStringList unknown = parser.unknownOptionNames();
        for (const QString& argument : arguments.mid(1)) {
            const QString typed = argument.section(u'=', 0, 0);
            // The parser reports unknown names without their dashes, so both spellings are
            // compared to find the one typed.
            if (!unknown.isEmpty() && (typed == u'-' + unknown[0] || typed == "--" + unknown[0]))
                return refuse(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'; '%2' lists the options"), typed);
            // The two differ only where the argument holds a '=', so `--help=1` is caught here and
            // quoted whole.
            if (unknown.isEmpty() && typed != argument && argument.startsWith(u'-'))
                return refuse(unexpected, argument);
        }
    }
    // Words after "--" count as positional too, so `-- foo` is refused.
    if (!parser.positionalArguments().isEmpty())
        return refuse(unexpected, parser.positionalArguments().first());
    if (parser.isSet(help))
        return CommandLineAnswer{
            // The option names and their column spacing stay outside the translated pieces, so a
            // translation can't shift them.
            0, (say(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [option]")).arg(program) + u'\n' +
                say(QT_TRANSLATE_NOOP("CommandLine", "Run a farm in a North Atlantic settlement in the year 1050")) +
                ".\n\n" + say(QT_TRANSLATE_NOOP("CommandLine", "Options:")) + "\n  -h, --help     " +
                say(QT_TRANSLATE_NOOP("CommandLine", "Shows this help.")) + "\n  -v, --version  " +
                say(QT_TRANSLATE_NOOP("CommandLine", "Shows the game's version.")) + u'\n')
                   .toStdString()};
    if (parser.isSet(version))
        return CommandLineAnswer{0, (program + u' ' + QStringLiteral(HAVLO_VERSION)).toStdString() + "\n"};
    return std::nullopt; // nothing asked (no argument, or only "--")
}

std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    if (argc <= 1) // the start of every game: nothing to read, nothing to load
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Owns the translation that is passed on as a bare pointer, so it must live until the failure
    // message below is built.
    const auto words = GameTranslation(DesktopLanguage());
    const auto answer = AnswerCommandLine(arguments, words.get());
    if (!answer)
        return std::nullopt;
    const bool refusal = answer->status != 0;
    if (AnswerInABox(answer->text, refusal))
        return answer->status;
    std::FILE* out = refusal ? stderr : stdout;
    // The flush matters because fputs may only fill a buffer, and a full disk would show up later.
    // A refusal keeps its status 2 even if it couldn't be written; only a lost help or version
    // text turns into status 1.
    if ((std::fputs(answer->text.c_str(), out) >= 0 && std::fflush(out) == 0) || refusal)
        return answer->status;
    // A full disk or a closed output: the answer was not read, so it failed.
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    const char* failed = QT_TRANSLATE_NOOP("CommandLine", "the answer could not be written: %1");
    const std::string line = HAVLO_PROGRAM ": " + Translated(words.get(), "CommandLine", failed).arg(why).toStdString();
    std::fputs((line + '\n').c_str(), stderr);
    return 1;
}

} // namespace havlo
