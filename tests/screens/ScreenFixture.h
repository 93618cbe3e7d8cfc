#pragma once

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "Form.h"
#include "FrontUnit.h"
#include "GameState.h"
#include "Language.h"
#include "WindowSet.h"

// Keeps out of the test's output the Qt messages that begin with one of
// `prefixes`: messages that every show or key would repeat without telling
// anything. Each call adds to those kept out before; none is added twice.
inline void QuietMessages(const QStringList& prefixes)
{
    static QStringList quiet;
    static QtMessageHandler previous = nullptr;
    if (quiet.isEmpty())
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (std::ranges::none_of(quiet, [&](const QString& prefix) { return message.startsWith(prefix); }))
                previous(type, context, message);
        });
    for (const QString& prefix : prefixes)
        if (!quiet.contains(prefix))
            quiet << prefix;
}

// The offscreen platform cannot raise windows and says so at every show.
inline void QuietOffscreenRaise() { QuietMessages({QStringLiteral("This plugin does not support raise()")}); }

// A fresh game for every test function: new state, new windows, the title shown.
class ScreenFixture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenRaise(); }
    void init() { StartGame(); }
    void cleanup()
    {
        EndGame();
        havlo::UseLanguage({}); // a test that speaks another language leaves English behind
    }

protected:
    std::unique_ptr<havlo::GameState> state;
    std::unique_ptr<havlo::WindowSet> windows;

    void StartGame()
    {
        state = std::make_unique<havlo::GameState>();
        windows = std::make_unique<havlo::WindowSet>(*state);
        windows->MainForm->ShowForm();
    }
    void EndGame()
    {
        windows.reset();
        state.reset();
    }

    // A fresh game in `language` ("" for English).
    void StartGameIn(const QString& language)
    {
        EndGame();
        QVERIFY(havlo::UseLanguage(language));
        StartGame();
    }

    // The game's windows, by name.
    static QList<havlo::TForm*> Windows()
    {
        QList<havlo::TForm*> forms;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<havlo::TForm*>(widget))
                forms << form;
        std::ranges::sort(forms, {}, &QObject::objectName);
        return forms;
    }

    static havlo::TForm* Form(const QString& name)
    {
        for (havlo::TForm* form : Windows())
            if (form->objectName() == name)
                return form;
        qFatal("no window %s", qPrintable(name));
    }

    template <class T> static T* Control(const QString& form, const char* name)
    {
        return &Form(form)->Control<T>(name);
    }

    static QStringList VisibleWindows()
    {
        QStringList names;
        for (havlo::TForm* form : Windows())
            if (form->isVisible())
                names << form->objectName();
        return names;
    }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // The control that has the focus, then each that the Tab key moves it to.
    static QStringList TabChain(int presses)
    {
        QStringList chain{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            chain << QApplication::focusWidget()->objectName();
        }
        return chain;
    }

    // What a modal message box said, answered with its OK button.
    struct Box {
        bool shown = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString defaultButton, escapeButton;
        bool textTakesFocus = true; // by a click or a key: a screen reader then reads it as a control
        QString spoken;             // the text as a screen reader reads it
    };

    template <class Action> static Box AnswerBox(Action action)
    {
        Box box;
        QTimer answer; // owned here, so it cannot outlive `box` when no box comes
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&box] {
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!message)
                return;
            box = {true, message->windowTitle(), message->text(), message->icon(),
                   message->defaultButton() ? message->defaultButton()->text() : QString(),
                   message->escapeButton() ? message->escapeButton()->text()
                                           : QString(),
                   message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->focusPolicy() != Qt::NoFocus,
                   QAccessible::queryAccessibleInterface(message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                       ->text(QAccessible::Name)};
            message->button(QMessageBox::Ok)->click();
        });
        answer.start(0);
        action();
        return box;
    }
};
