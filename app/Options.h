#pragma once

#include <QStringList>

#include <optional>
#include <string>

class QTranslator;

namespace havlo {

// What the command line asks for before any window opens.
struct CommandLineAnswer {
    int status;       // 0 for --help and --version, 2 for a wrong argument
    std::string text; // whole lines, for the standard output where the status is 0, else the standard error
};

// The answer to `arguments` (the program's name first), or none where the
// game is played: the help, the version, or a wrong argument named in one line
// with a pointer to --help; in English or in the words of `words`.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments, const QTranslator* words = nullptr);

// Answers the command line in the desktop's language; the status to end with, if any.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

} // namespace havlo
