#include "Options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QTranslator>

#include <cstdio>

#include "Failure.h"
#include "Language.h"

namespace havlo {

namespace {

// The unknown option `name` as the player typed it, without its value:
// `-bogus` stays `-bogus`, `--bogus=1` is `--bogus`.
QString AsTyped(const QString& name, const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1))
        if (const QString option = argument.section(u'=', 0, 0); option == u'-' + name || option == "--" + name)
            return option;
    return "--" + name;
}

} // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments, const QTranslator* words)
{
    if (arguments.size() <= 1)
        return std::nullopt;
    const auto say = [words](const char* text) { return Translated(words, "CommandLine", text); };
    const QString program = QString::fromLatin1(ProgramName);
    const QString helpCommand = program + QStringLiteral(" --help");

    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  say(QT_TRANSLATE_NOOP("CommandLine", "Shows this help.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     say(QT_TRANSLATE_NOOP("CommandLine", "Shows the game's version.")));
    QCommandLineParser parser;
    // `-help` is `--help`, not -h -e -l -p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);

    const auto refuse = [&](const char* text, const QString& what) {
        return CommandLineAnswer{2, (program + QStringLiteral(": ") + say(text).arg(what, helpCommand))
                                        .toStdString() + "\n"};
    };
    if (!parser.parse(arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return refuse(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'; '%2' lists the options"),
                          AsTyped(unknown.first(), arguments));
        // A value given to an option that takes none.
        for (const QString& argument : arguments.mid(1))
            if (argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1Char('=')))
                return refuse(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'; '%2' lists the options"),
                              argument);
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'; '%2' lists the options"),
                      parser.positionalArguments().first());

    if (parser.isSet(help)) {
        QString text = say(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [option]")).arg(program) + u'\n' +
                       say(QT_TRANSLATE_NOOP("CommandLine", "Run a farm in a North Atlantic settlement in the year 1050")) +
                       QStringLiteral(".\n\n") + say(QT_TRANSLATE_NOOP("CommandLine", "Options:")) + u'\n';
        for (const QCommandLineOption* option : {&help, &version}) {
            const QStringList names = option->names();
            text += QStringLiteral("  -%1, --%2").arg(names[0], names[1]).leftJustified(17) + option->description() + u'\n';
        }
        return CommandLineAnswer{0, text.toStdString()};
    }
    if (parser.isSet(version))
        return CommandLineAnswer{0, (program + u' ' + QStringLiteral(HAVLO_VERSION)).toStdString() + "\n"};
    return std::nullopt; // only "--": nothing asked
}

std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    if (argc <= 1) // the start of every game: nothing to read, nothing to load
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto words = GameTranslation(DesktopLanguage());
    const auto answer = AnswerCommandLine(arguments, words.get());
    if (!answer)
        return std::nullopt;
    std::fputs(answer->text.c_str(), answer->status == 0 ? stdout : stderr);
    return answer->status;
}

} // namespace havlo
