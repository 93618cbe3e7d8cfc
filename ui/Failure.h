#pragma once

#include <QString>

#include <exception>

namespace havlo {

// The program's name: the application's, which the task bar shows, and the
// caption of the failure box.
inline constexpr char ProgramName[] = "havlo";

// A modal box with a stop icon, `caption` and `text`, and one OK button that
// Enter and Escape both press; its object name is `name`. Its text takes no
// focus, not even from a click, so that a screen reader reads it as the
// box's message when the box opens, in its `spoken` form where it has one
// (an abbreviation written out in words).
void ShowStopBox(const QString& name, const QString& caption, const QString& text, const QString& spoken = {});

// The failure's text with a full stop added when its last character sorts
// after ".".
QString FailureText(const QString& message);

// The one place where a failure that escaped a click handler is told, in the
// player's language where it is one the game knows: a box with a stop icon,
// one OK button and the program's name as its caption; the game goes on with its
// windows as they were.
void ReportFailure(const QString& message);

template <class Handler> void RunHandler(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& failure) {
        ReportFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        ReportFailure(QStringLiteral(QT_TRANSLATE_NOOP("Failure", "Unknown failure")));
    }
}

} // namespace havlo
