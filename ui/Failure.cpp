#include "Failure.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace havlo {

QString FailureText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {

// The core tells its failures in English; those a player can meet are
// translated here.
[[maybe_unused]] constexpr const char* CoreFailures[] = {
    QT_TRANSLATE_NOOP("Failure", "Floating point overflow"),
};

} // namespace

void ReportFailure(const QString& message)
{
    const QString told = QCoreApplication::translate("Failure", message.toUtf8().constData());
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ProgramName), FailureText(told),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("FailureBox"));
    box.exec();
}

} // namespace havlo
