/*
 * Tells the player of a failure in a critical message box titled with the application's display
 * name.
 */
#include "Failure.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace havlo {

QString FailureText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ReportFailure(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), FailureText(message),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("FailureBox"));
    // exec() runs its own event loop, so the caller waits here until the box is closed.
    box.exec();
}

} // namespace havlo
