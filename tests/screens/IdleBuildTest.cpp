// The windows made while the player looks at the title: after its first
// paint, one per turn of the event loop in the order the player meets them; a
// window reached before its turn made at once and only once.
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "ScreenFixture.h"

namespace {

const QStringList PlayerOrder{
    "CountryForm",         "FormInput",          "FormFarmType",       "FormBishopHousehold", "FormChiefHousehold",
    "FormBondiHousehold",  "FormPoorHousehold",  "FormBishopStock",    "FormChiefStock",      "FormBondiStock",
    "FormPoorStock",       "FormBishopLand",     "FormChiefLand",      "FormBondiLand",       "FormPoorLand",
    "FormCommunity",
};

const QString TitlePainted = QStringLiteral("(title painted)");

// Notes the title's first paint in the list of windows built.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QStringList& events) : events_(events) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            events_ << TitlePainted;
        }
        return false;
    }

private:
    QStringList& events_;
};

} // namespace

class IdleBuildTest : public ScreenFixture {
    Q_OBJECT

    QStringList events; // the title's first paint and each window built, in turn
    PaintWatch watch{events};

    void Record()
    {
        events.clear();
        windows->MainForm->installEventFilter(&watch);
        for (havlo::TForm* form : windows->Windows())
            connect(form, &havlo::TForm::ControlsBuilt, this, [this, form] { events << form->objectName(); });
    }
    QStringList Built() const
    {
        QStringList names;
        for (havlo::TForm* form : windows->Windows())
            if (form->IsBuilt())
                names << form->objectName();
        return names;
    }

private slots:
    void windowsAreBuiltAfterTheTitlesPaintInThePlayersOrder()
    {
        Record();
        windows->BuildInIdleTime();
        QCOMPARE(Built(), QStringList{"MainForm"});
        QVERIFY(QTest::qWaitForWindowActive(windows->MainForm));
        QTRY_COMPARE(events.size(), PlayerOrder.size() + 1);
        QCOMPARE(events, QStringList{TitlePainted} + PlayerOrder);
        // Made, not shown: the title is still the one window, and active.
        QCOMPARE(VisibleWindows(), QStringList{"MainForm"});
        QCOMPARE(QApplication::activeWindow(), windows->MainForm);
    }

    void windowReachedBeforeItsTurnIsBuiltAtOnceAndOnce_data()
    {
        QTest::addColumn<QString>("after"); // the window whose building the reach follows; none: before the loop runs
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("control"); // reached by one of its controls; none: shown
        QTest::newRow("last, by a control, before the title paints") << QString() << "FormCommunity" << "LabelImage";
        QTest::newRow("next in turn, shown") << "CountryForm" << "FormInput" << QString();
        QTest::newRow("mid-way, shown") << "FormChiefHousehold" << "FormBishopLand" << QString();
    }
    void windowReachedBeforeItsTurnIsBuiltAtOnceAndOnce()
    {
        QFETCH(QString, after);
        QFETCH(QString, reached);
        QFETCH(QString, control);
        const bool shown = control.isEmpty();
        Record();
        windows->BuildInIdleTime();

        bool builtWhenReached = false;
        auto reach = [&] {
            havlo::TForm* form = Form(reached);
            if (shown)
                form->ShowForm();
            else
                form->Control<QWidget>(qPrintable(control));
            builtWhenReached = form->IsBuilt();
        };
        QStringList expected = PlayerOrder;
        expected.removeOne(reached);
        if (after.isEmpty()) {
            reach();
            expected.prepend(reached);
            expected.insert(1, TitlePainted);
        } else {
            connect(Form(after), &havlo::TForm::ControlsBuilt, this, reach);
            expected.insert(expected.indexOf(after) + 1, reached);
            expected.prepend(TitlePainted);
        }

        QTRY_COMPARE(events.size(), expected.size());
        QVERIFY(builtWhenReached);
        QTest::qWait(20); // a turn that would build a window twice has had its chance
        QCOMPARE(events, expected);
        QCOMPARE(Form(reached)->isVisible(), shown);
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
    }
};

QTEST_MAIN(IdleBuildTest)
#include "IdleBuildTest.moc"
