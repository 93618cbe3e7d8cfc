// The windows readied while the player looks at the title: after its first
// paint the windows' icon, then one step per turn of the event loop in the
// order the player meets the windows, each window's controls and then its
// first show; a window reached before its turn made at once and only once.
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "Appearance.h"
#include "ScreenFixture.h"

namespace {

const QStringList PlayerOrder{
    "CountryForm",         "FormInput",          "FormFarmType",       "FormBishopHousehold", "FormChiefHousehold",
    "FormBondiHousehold",  "FormPoorHousehold",  "FormBishopStock",    "FormChiefStock",      "FormBondiStock",
    "FormPoorStock",       "FormBishopLand",     "FormChiefLand",      "FormBondiLand",       "FormPoorLand",
    "FormCommunity",
};

const QString TitlePainted = QStringLiteral("(title painted)");
const QString IconGiven = QStringLiteral("(icon given)");
QString Ready(const QString& window) { return window + QStringLiteral(" ready"); }

// Each window built and then readied, in the player's order.
QStringList Steps()
{
    QStringList steps;
    for (const QString& window : PlayerOrder)
        steps << window << Ready(window);
    return steps;
}

// Notes the title's first paint and the windows' icon given to it.
class TitleWatch : public QObject {
public:
    TitleWatch(QStringList& events, QObject* title) : QObject(title), events_(events) { title->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            events_ << TitlePainted;
        }
        if (event->type() == QEvent::ApplicationWindowIconChange)
            events_ << IconGiven;
        return false;
    }

private:
    QStringList& events_;
    bool painted_ = false;
};

} // namespace

class IdleBuildTest : public ScreenFixture {
    Q_OBJECT

    QStringList events; // the title's first paint, the icon and each window's steps, in turn
    const QIcon icon = havlo::GameIcon();

    void Record()
    {
        events.clear();
        QGuiApplication::setWindowIcon(QIcon());
        new TitleWatch(events, windows->MainForm); // owned by the test's title
        for (havlo::TForm* form : windows->Windows()) {
            connect(form, &havlo::TForm::ControlsBuilt, this, [this, form] { events << form->objectName(); });
            connect(form, &havlo::TForm::FirstShowPrepared, this, [this, form] { events << Ready(form->objectName()); });
        }
    }
    QStringList Built() const
    {
        QStringList names;
        for (havlo::TForm* form : windows->Windows())
            if (form->IsBuilt())
                names << form->objectName();
        return names;
    }
    bool AllPrepared() const
    {
        return std::ranges::all_of(windows->Windows(), [](const havlo::TForm* form) { return form->IsPrepared(); });
    }
    static QString FocusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->window()->objectName() + "." + focus->objectName() : QString();
    }
    // The window's frame as the window system has it.
    static QImage Frame(havlo::TForm* form)
    {
        return form->screen()->grabWindow(form->winId()).toImage();
    }

private slots:
    void windowsAreReadiedAfterTheTitlesPaintInThePlayersOrder()
    {
        Record();
        windows->BuildInIdleTime(icon);
        QCOMPARE(Built(), QStringList{"MainForm"});
        QVERIFY(QGuiApplication::windowIcon().isNull());
        QVERIFY(QTest::qWaitForWindowActive(windows->MainForm));
        QTRY_VERIFY(AllPrepared());
        QCOMPARE(events, QStringList({TitlePainted, IconGiven}) + Steps());
        QCOMPARE(QGuiApplication::windowIcon().cacheKey(), icon.cacheKey());
        // Readied, not shown: the title is still the one window, and active.
        QCOMPARE(VisibleWindows(), QStringList{"MainForm"});
        QCOMPARE(QApplication::activeWindow(), windows->MainForm);
    }

    void windowReachedBeforeItsTurnIsBuiltAtOnceAndOnce_data()
    {
        QTest::addColumn<QString>("after"); // the window whose building the reach follows; none: before the loop runs
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("control"); // reached by one of its controls; none: shown
        QTest::addColumn<bool>("hidden");     // shown and hidden again at once
        QTest::newRow("last, by a control, before the title paints")
            << QString() << "FormCommunity" << "LabelImage" << false;
        QTest::newRow("mid-way, by a control") << "FormBishopHousehold" << "FormBondiLand" << "LabelImage" << false;
        QTest::newRow("next in turn, shown") << "CountryForm" << "FormInput" << QString() << false;
        QTest::newRow("mid-way, shown") << "FormChiefHousehold" << "FormBishopLand" << QString() << false;
        // A window shown once needs no readying; its turn must not come round again.
        QTest::newRow("mid-way, shown and hidden") << "FormChiefHousehold" << "FormPoorStock" << QString() << true;
    }
    void windowReachedBeforeItsTurnIsBuiltAtOnceAndOnce()
    {
        QFETCH(QString, after);
        QFETCH(QString, reached);
        QFETCH(QString, control);
        QFETCH(bool, hidden);
        const bool shown = control.isEmpty();
        Record();
        windows->BuildInIdleTime(icon);

        bool builtWhenReached = false;
        auto reach = [&] {
            havlo::TForm* form = Form(reached);
            if (shown)
                form->ShowForm();
            else
                form->Control<QWidget>(qPrintable(control));
            builtWhenReached = form->IsBuilt();
            if (hidden)
                form->HideForm();
        };
        QStringList expected = Steps();
        expected.removeOne(reached);
        if (shown)
            expected.removeOne(Ready(reached));
        if (after.isEmpty()) {
            reach();
            expected = QStringList({reached, TitlePainted, IconGiven}) + expected;
        } else {
            connect(Form(after), &havlo::TForm::ControlsBuilt, this, reach);
            expected.insert(expected.indexOf(after) + 1, reached);
            expected = QStringList({TitlePainted, IconGiven}) + expected;
        }

        QTRY_VERIFY(AllPrepared());
        QVERIFY(builtWhenReached);
        QTest::qWait(20); // a turn that would build or ready a window twice has had its chance
        QCOMPARE(events, expected);
        QCOMPARE(Form(reached)->isVisible(), shown && !hidden);
    }

    // Nothing a player sees changes: a readied window shows the frame, place
    // and focus that the same window shows when nothing readied it.
    void readiedWindowShowsWhatItWouldHaveShown_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"CountryForm", "FormInput", "FormFarmType", "FormBishopHousehold", "FormPoorStock",
                                   "FormChiefLand", "FormCommunity"})
            QTest::newRow(window) << window;
    }
    void readiedWindowShowsWhatItWouldHaveShown()
    {
        QFETCH(QString, window);
        Record();
        windows->BuildInIdleTime(icon);
        QTRY_VERIFY(AllPrepared());

        havlo::WindowSet unreadied(*state);
        havlo::TForm* plain = nullptr;
        for (havlo::TForm* form : unreadied.Windows())
            if (form->objectName() == window)
                plain = form;
        QVERIFY(plain && !plain->IsPrepared());
        plain->ShowForm();
        QVERIFY(QTest::qWaitForWindowExposed(plain));
        QVERIFY(QTest::qWaitForWindowActive(plain));
        const QImage expected = Frame(plain);
        QCOMPARE(expected.size(), plain->size() * plain->devicePixelRatio());
        const QRect expectedPlace = plain->geometry();
        const QString expectedFocus = FocusName();
        plain->HideForm();

        havlo::TForm* readied = Form(window);
        readied->ShowForm();
        QVERIFY(QTest::qWaitForWindowExposed(readied));
        QVERIFY(QTest::qWaitForWindowActive(readied));
        QCOMPARE(readied->geometry(), expectedPlace);
        QCOMPARE(Frame(readied), expected);
        QCOMPARE(FocusName(), expectedFocus);
    }

    // The tests' windows are made without the idle chain: each is built only
    // when a test reaches it.
    void withoutTheChainOnlyTheTitleIsBuilt()
    {
        Record();
        QVERIFY(QTest::qWaitForWindowExposed(windows->MainForm));
        QTRY_COMPARE(events, QStringList{TitlePainted});
        QTest::qWait(50);
        QCOMPARE(Built(), QStringList{"MainForm"});
        QVERIFY(!Form("CountryForm")->IsPrepared());
    }
};

QTEST_MAIN(IdleBuildTest)
#include "IdleBuildTest.moc"
