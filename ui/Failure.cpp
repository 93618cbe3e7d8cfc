#include "Failure.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace havlo {

void ShowStopBox(const QString& name, const QString& caption, const QString& text, const QString& spoken)
{
    // No parent: the box is centred on the screen, not on a window of the game.
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setObjectName(name);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == text)
            label->setAccessibleName(spoken);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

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
    ShowStopBox(QStringLiteral("FailureBox"), QString::fromLatin1(ProgramName), FailureText(told));
}

} // namespace havlo
