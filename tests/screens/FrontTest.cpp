// The road from the title over the map to the key variables, and the one
// handler of failures.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "Failure.h"
#include "Controls.h"
#include "ScreenFixture.h"

using havlo::PressableLabel;

class FrontTest : public ScreenFixture {
    Q_OBJECT

    havlo::OneLineEdit* Box(const char* name) const { return Control<havlo::OneLineEdit>("FormInput", name); }
    // Needs the title to be showing. The first click swaps the title for the map, the second opens
    // the input screen over it, so afterwards CountryForm and FormInput are both visible. Later
    // window lists therefore still contain the map.
    void OpenInput()
    {
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        Click(Control<PressableLabel>("CountryForm", "Image1"));
    }
    // Fills the boxes and nothing else; the stored scenario stays as it was until Start.
    void Defaults() { Click(Control<QPushButton>("FormInput", "ButtonDefaultValues")); }
    // With good texts this stores the scenario and replaces the input screen by the chooser. With
    // bad ones a message box comes up during the click, so a test that expects it makes this call
    // inside AnswerBox.
    void Start() { Click(Control<QPushButton>("FormInput", "ButtonInputStart")); }

    // The ways a text comes into a box whole, all through the box's own
    // handling: a player's paste, and a screen reader's (or any assistive
    // program's) write through the box's accessible interface, as AT-SPI
    // reaches it: its insert, its paste (Qt's bridge inserts the clipboard's
    // text), its set (the text interface's replacement of the whole text), and
    // a value set, as Windows' screen readers do. A middle click pastes the
    // selection, which only X11 has.
    enum class Paste { Shortcut, ShiftInsert, Menu, Drop, MiddleClick, ReaderInsert, ReaderPaste, ReaderSet, ReaderValue };

private slots:
    void windowsAreCreatedInOrderAndOnlyTheTitleShows()
    {
        // A game is already running when a test begins. It has to go first, because its windows
        // were made before the filter below could see them.
        EndGame();
        // Each window takes its caption as it is made.
        struct Made : QObject {
            QStringList names;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                // A window is recorded at its first caption only, so a later change of caption
                // adds no second entry. The class is matched by name through the meta-object,
                // which also covers classes derived from TForm.
                if (event->type() == QEvent::WindowTitleChange && watched->inherits("havlo::TForm") &&
                    !names.contains(watched->objectName()))
                    names << watched->objectName();
                // False passes the event on, so the windows are built just as they are without the
                // filter.
                return false;
            }
        } made;
        // A filter on the application object sees the events of all windows, even of those that do
        // not exist yet. It must be in place before StartGame.
        qApp->installEventFilter(&made);
        StartGame();
        qApp->removeEventFilter(&made);
        // The whole list is compared, so a window that is missing, added or made at another point
        // fails here. The title comes first and the map last.
        QCOMPARE(made.names, (QStringList{"MainForm", "FormInput", "FormBondiHousehold", "FormCommunity",
                                          "FormFarmType", "FormChiefHousehold", "FormPoorHousehold",
                                          "FormBishopHousehold", "FormBishopStock", "FormChiefStock", "FormPoorStock",
                                          "FormPoorLand", "FormChiefLand", "FormBishopLand", "FormBondiStock",
                                          "FormBondiLand", "CountryForm"}));
        QCOMPARE(VisibleWindows(), QStringList{"MainForm"});
    }

    void enterLeavesOnlyTheMap_data()
    {
        QTest::addColumn<int>("key"); // 0 for a mouse click
        QTest::newRow("click") << 0;
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // Mouse, Return and Space have to give the same result. Comparing the full list checks two
    // things at once: the map has appeared and the title has gone.
    void enterLeavesOnlyTheMap()
    {
        QFETCH(int, key);
        auto* enter = Control<PressableLabel>("MainForm", "EnterGameLabel");
        if (key)
            QTest::keyClick(enter, Qt::Key(key));
        else
            Click(enter);
        QCOMPARE(VisibleWindows(), QStringList{"CountryForm"});
    }

    // The keys that press a button press it as they come up, once, however
    // long they are held, and only where they went down: a window that a
    // press opens becomes active after the key is up.
    void pressKeysPressAsTheyComeUp_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("wentDown"); // else the key came up alone
        struct Button {
            const char* what;
            const char* form;
            const char* name;
            std::initializer_list<Qt::Key> keys;
        };
        for (const Button& button : {Button{"title's Enter", "MainForm", "EnterGameLabel",
                                            {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}},
                                     Button{"defaults", "FormInput", "ButtonDefaultValues",
                                            {Qt::Key_Return, Qt::Key_Enter}}})
            for (Qt::Key key : button.keys) {
                const QString name = QKeySequence(key).toString();
                QTest::addRow("%s, %s", button.what, qPrintable(name))
                    << button.form << button.name << int(key) << true;
                QTest::addRow("%s, %s up alone", button.what, qPrintable(name))
                    << button.form << button.name << int(key) << false;
            }
    }
    void pressKeysPressAsTheyComeUp()
    {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(bool, wentDown);
        if (form == "FormInput")
            OpenInput();
        auto* pressed = Control<QAbstractButton>(form, qPrintable(button));
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);
        if (wentDown) {
            QTest::keyPress(pressed, Qt::Key(key));
            QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true); // held down
            QApplication::sendEvent(pressed, &repeated);
            QCOMPARE(clicks.count(), 0);
        }
        QTest::keyRelease(pressed, Qt::Key(key));
        QCOMPARE(clicks.count(), wentDown ? 1 : 0);
    }

    // A press that ends outside the label is no click.
    void enterNeedsPressAndReleaseOverIt()
    {
        auto* enter = Control<PressableLabel>("MainForm", "EnterGameLabel");
        QTest::mousePress(enter, Qt::LeftButton);
        // The position counts from the label's own corner, so (-20, -20) lies above and to the
        // left of it. The event is still sent to the label, which has to judge by the position.
        QTest::mouseRelease(enter, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(VisibleWindows(), QStringList{"MainForm"});
    }

    // The map's picture is the same kind of label as the one on the title, so the same three ways
    // of pressing it apply.
    void mapOpensTheKeyVariables_data() { enterLeavesOnlyTheMap_data(); }
    void mapOpensTheKeyVariables()
    {
        QFETCH(int, key);
        // The title is left by mouse in each row, so the row's key tests the map alone.
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        auto* map = Control<PressableLabel>("CountryForm", "Image1");
        if (key)
            QTest::keyClick(map, Qt::Key(key));
        else
            Click(map);
        // Unlike the title, the map stays open behind the window it leads to.
        QCOMPARE(VisibleWindows(), (QStringList{"CountryForm", "FormInput"}));
    }

    void mapShowsInputOnceAndKeepsItsTexts()
    {
        OpenInput();
        QCOMPARE(VisibleWindows(), (QStringList{"CountryForm", "FormInput"}));
        // Typed by the player and not yet stored by Start, so this text exists in the box alone
        // and would be lost if the screen were filled anew.
        QTest::keyClicks(Box("EditInputCattleFodder"), "123");
        // The input screen has to lose the activation first. Otherwise the wait for it after the
        // click would succeed even if the click did nothing.
        Form("CountryForm")->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form("CountryForm")));
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        QCOMPARE(VisibleWindows(), (QStringList{"CountryForm", "FormInput"}));
        // A click on the map while the input screen is open brings that screen to the front again.
        QVERIFY(QTest::qWaitForWindowActive(Form("FormInput")));
        QCOMPARE(Box("EditInputCattleFodder")->text(), QString("123"));
    }

    void closingTheMapOnlyHidesIt()
    {
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        Form("CountryForm")->close();
        // Enter has already hidden the title, so closing the map leaves no visible window at all.
        QCOMPARE(VisibleWindows(), QStringList{});
        QVERIFY(Form("CountryForm")->findChild<PressableLabel*>("Image1")); // still there, only hidden
    }

    // The run ends with the title window, and once "Enter" has hidden it, with
    // the last window the player closes: no invisible game is left behind.
    // The chooser, which has no other way out, closes with Escape.
    void closingEndsTheRun_data()
    {
        QTest::addColumn<bool>("entered");
        QTest::addColumn<bool>("titleOnly"); // else every visible window
        QTest::addColumn<bool>("chooser");   // shown, and closed last with Escape
        QTest::newRow("title closed") << false << true << false;
        QTest::newRow("hidden title closed while the map shows") << true << true << false;
        QTest::newRow("every window closed after Enter") << true << false << false;
        QTest::newRow("every window closed, the chooser last by Escape") << true << false << true;
    }
    // The closing has to happen inside a running event loop, so it is queued first and exec is
    // entered last. The return value of exec then tells how the run ended.
    void closingEndsTheRun()
    {
        QFETCH(bool, entered);
        QFETCH(bool, titleOnly);
        QFETCH(bool, chooser);
        if (entered)
            OpenInput();
        if (chooser) {
            Defaults();
            Start();
            // Makes sure the chooser is really open. If it were not, Escape would be sent to a
            // hidden window and the row would test something else.
            QVERIFY(Form("FormFarmType")->isVisible());
        }
        // A delay of 0 runs the closing as soon as exec below starts to process events.
        QTimer::singleShot(0, this, [this, titleOnly, chooser] {
            if (titleOnly) {
                // In the second row the title is already hidden when it is closed, and the run
                // still has to end although the map and the input screen show.
                windows->MainForm->close();
                return;
            }
            // Hidden windows are passed over on purpose: closing the hidden title would end the
            // run by itself, and the row would no longer show that the last visible window does
            // it. The chooser is left for Escape where the row asks for that.
            for (havlo::TForm* form : Windows())
                if (form->isVisible() && !(chooser && form->objectName() == "FormFarmType"))
                    form->close();
            if (chooser) // pressed on one of its buttons, it reaches the window
                QTest::keyClick(Control<QRadioButton>("FormFarmType", "RadioButtonPoor"), Qt::Key_Escape);
        });
        // If nothing has ended the run after ten seconds, exec returns 1 and the comparison with 0
        // fails.
        QTimer::singleShot(10000, this, [] { QCoreApplication::exit(1); }); // rather a failure than a hang
        QCOMPARE(QApplication::exec(), 0);
    }

    void closingAWindowKeepsTheRunWhileOthersShow()
    {
        OpenInput();
        // The spy has to exist before the window closes, or a signal sent during the closing would
        // be missed.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        Form("FormInput")->close();
        QCOMPARE(lastClosed.count(), 0);
        // The title is hidden here too, so the map alone keeps the run alive.
        QCOMPARE(VisibleWindows(), QStringList{"CountryForm"});
    }

    void defaultsThenStartStoreTheScenarioAndShowTheChooser()
    {
        OpenInput();
        Defaults();
        // The rows stand in the same order as the values of the expected scenario further down, so
        // the two lists can be checked against each other: "4400" is the first text and 4400 the
        // first value.
        const std::pair<const char*, const char*> defaults[] = {
            {"EditInputCattleFodder", "4400"}, {"EditInputCaprineFodder", "700"},
            {"EditInputStockFertilityRate", "75"}, {"EditInputPastureArea", "100"},
            {"EditInputPastureYield", "100"}, {"EditInputHouseholdFloor", "1.5"},
            {"EditInputChiefNo", "1"}, {"EditInputChiefFarmRents", "40"},
            {"EditInputBondiNo", "9"}, {"EditInputBondiFarmRents", "60"},
            {"EditInputPoorNo", "15"}, {"EditInputCommunityTithes", "10"},
            {"EditInputCommunityRents", "10"},
        };
        for (const auto& [box, text] : defaults)
            QCOMPARE(Box(box)->text(), QString(text));
        QCOMPARE(state->Scenario, havlo::ScenarioParameters{}); // untouched until "Start"

        Start();
        QCOMPARE(VisibleWindows(), (QStringList{"CountryForm", "FormFarmType"}));
        // The values are matched to the fields by position, so a change in the order of the fields
        // has to be repeated here. The floor area can be compared for equality because 1.5 is
        // exact in binary.
        const havlo::ScenarioParameters expected{4400, 700, 75, 100, 100, 1.5f, 1, 40, 9, 60, 15, 10, 10};
        QCOMPARE(state->Scenario, expected);
    }

    // The error leads back to the first box, in the order the texts are
    // converted, whose text does not convert; every text stays as typed.
    void badTextsShowTheErrorAndChangeNothing_data()
    {
        QTest::addColumn<QStringList>("boxes"); // given `text`, the others their defaults; none: all empty
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focused");
        QTest::newRow("all boxes empty") << QStringList() << QString() << "EditInputCattleFodder";
        QTest::newRow("letter in the tenants' box") << QStringList{"EditInputPoorNo"} << "x" << "EditInputPoorNo";
        QTest::newRow("blank after a number") << QStringList{"EditInputCattleFodder"} << "44 "
                                              << "EditInputCattleFodder";
        QTest::newRow("comma as separator") << QStringList{"EditInputHouseholdFloor"} << "1,5"
                                            << "EditInputHouseholdFloor";
        QTest::newRow("last box empty") << QStringList{"EditInputCommunityRents"} << "" << "EditInputCommunityRents";
        QTest::newRow("fertility before pasture, though last in the tab order")
            << QStringList{"EditInputPastureArea", "EditInputStockFertilityRate"} << "?"
            << "EditInputStockFertilityRate";
    }
    void badTextsShowTheErrorAndChangeNothing()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, text);
        QFETCH(QString, focused);
        OpenInput();
        if (!boxes.isEmpty())
            Defaults();
        for (const QString& box : boxes)
            Box(qPrintable(box))->setText(text);
        Control<QPushButton>("FormInput", "ButtonInputStart")->setFocus();
        const havlo::ScenarioParameters before = state->Scenario;
        const auto shown = AnswerBox([&] { Start(); });
        QVERIFY(shown.shown);
        QCOMPARE(shown.title, QString("Error"));
        QCOMPARE(shown.text, QString("Please fill all the boxes with numbers!"));
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.defaultButton, QString("OK"));
        QCOMPARE(shown.escapeButton, QString("OK"));
        QVERIFY(!shown.textTakesFocus);
        QCOMPARE(state->Scenario, before);
        QCOMPARE(VisibleWindows(), (QStringList{"CountryForm", "FormInput"}));
        for (const QString& box : boxes)
            QCOMPARE(Box(qPrintable(box))->text(), text);
        QCOMPARE(Form("FormInput")->focusWidget(), Box(qPrintable(focused)));
    }

    void secondStartReplacesTheScenario()
    {
        OpenInput();
        Defaults();
        Start();
        // Start has hidden the input screen, and the map is the way back to it.
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        // Reopening fills in nothing: the box still holds the default from the first round.
        QCOMPARE(Box("EditInputPoorNo")->text(), QString("15"));
        // A negative number is accepted and stored as it stands; the input is checked for being a
        // number, not for making sense.
        Box("EditInputPoorNo")->setText("-5");
        Box("EditInputPastureArea")->setText("250");
        Start();
        QCOMPARE(state->Scenario.PoorNo, -5);
        QCOMPARE(state->Scenario.PastureArea, 250);
        QVERIFY(Form("FormFarmType")->isVisible());
        QVERIFY(!Form("FormInput")->isVisible());
    }

    void boxesKeepTheirLengthLimit_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("rents keep three") << "EditInputChiefFarmRents" << "1234" << "123";
        QTest::newRow("households keep two") << "EditInputPoorNo" << "123" << "12";
        QTest::newRow("floor keeps three") << "EditInputHouseholdFloor" << "1.55" << "1.5";
        QTest::newRow("fodder has no limit") << "EditInputCattleFodder" << "12345678901234" << "12345678901234";
        QTest::newRow("fertility has no limit") << "EditInputStockFertilityRate" << "7500" << "7500";
        QTest::newRow("rents keep three of five") << "EditInputBondiFarmRents" << "12345" << "123";
        // Drawn as nothing; Qt types it, for the keyboards that need it.
        QTest::newRow("zero width joiner") << "EditInputCattleFodder" << QString::fromUtf8("44\u200d00") << "4400";
    }
    void boxesKeepTheirLengthLimit()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        OpenInput();
        QSignalSpy refused(Box(qPrintable(box)), &havlo::OneLineEdit::refused);
        for (QChar key : typed) // as a keyboard types each, a key beyond ASCII by its text alone
            if (key.unicode() < 128)
                QTest::keyClick(Box(qPrintable(box)), key.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, Box(qPrintable(box)), Qt::Key_unknown, QString(key), {});
        QCOMPARE(Box(qPrintable(box))->text(), kept);
        QCOMPARE(refused.count(), typed.size() - kept.size()); // the beep once for each key refused
    }

    // A text whose result would not fit the box's limit, or would hold a
    // character that a one-line box cannot show, leaves the box as it was,
    // with no undo record, and beeps once; it is refused before the box holds
    // it, so that no refusal comes after the box has taken it in. Any other is
    // taken whole, without the one line break that ends a terminal's copy. A
    // box without a limit holds as much as QLineEdit ever did, and no more: the
    // decision boxes of a household as well as the input screen's. The drop
    // lands at the end of the text and replaces no selection, and so do a
    // middle click and a screen reader's insert and paste; a screen reader's
    // set replaces the whole text, so it is tried where the paste does too.
    void pastesAreTakenOrRefusedWhole_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selected"); // the whole text before the paste
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        struct Case {
            const char* name;
            const char* box;
            QString before{};
            bool selected = false;
            QString pasted{}, after{};
            const char* window = "FormInput";
        };
        const QString cow = QString::fromUtf8("\U0001F404"); // one character, two UTF-16 units
        const char* bishop = "FormBishopHousehold";
        const Case cases[] = {
            {.name = "1e39 into the floor box", .box = "EditInputHouseholdFloor", .pasted = "1e39"},
            {.name = "$FFFFFFFF into a rents box", .box = "EditInputChiefFarmRents", .pasted = "$FFFFFFFF"},
            {.name = "2^31 into a households box", .box = "EditInputPoorNo", .pasted = "2147483648"},
            {.name = "digit and cow into a households box", .box = "EditInputBondiNo", .pasted = "1" + cow},
            {.name = "appended beyond the limit", .box = "EditInputPastureArea", .before = "10", .pasted = "00",
             .after = "10"},
            {.name = "over a selection, still too long", .box = "EditInputCommunityRents", .before = "10",
             .selected = true, .pasted = "1000", .after = "10"},
            {.name = "fits", .box = "EditInputPastureYield", .pasted = "$FF", .after = "$FF"},
            {.name = "appended, fits", .box = "EditInputChiefNo", .before = "1", .pasted = "2", .after = "12"},
            {.name = "a whole cow fits two", .box = "EditInputChiefNo", .pasted = cow, .after = cow},
            {.name = "over a selection, then fits", .box = "EditInputCommunityTithes", .before = "10",
             .selected = true, .pasted = "250", .after = "250"},
            {.name = "no limit", .box = "EditInputCattleFodder", .before = "4400", .pasted = "2147483648",
             .after = "44002147483648"},
            // A terminal's copy ends with a line break.
            {.name = "a terminal's copy", .box = "EditInputPastureArea", .pasted = "12\n", .after = "12"},
            {.name = "a terminal's copy, CR LF", .box = "EditInputCaprineFodder", .before = "1", .pasted = "2\r\n",
             .after = "12"},
            {.name = "a terminal's copy, still too long", .box = "EditInputPastureArea", .pasted = "1000\n"},
            {.name = "a terminal's copy over a selection", .box = "EditInputChiefNo", .before = "10", .selected = true,
             .pasted = "12\n", .after = "12"},
            // Short enough, but the box would show "12" and hold a number the game refuses.
            {.name = "a line break between digits", .box = "EditInputPastureArea", .pasted = "1\n2"},
            {.name = "two line breaks at the end", .box = "EditInputPoorNo", .pasted = "1\n\n"},
            {.name = "a line break first", .box = "EditInputPoorNo", .pasted = "\n1"},
            {.name = "a carriage return at the end", .box = "EditInputChiefFarmRents", .pasted = "12\r"},
            {.name = "digits about a tab", .box = "EditInputChiefFarmRents", .pasted = "1\t2"},
            {.name = "CR LF inside without a limit", .box = "EditInputCaprineFodder", .before = "1", .pasted = "2\r\n3"},
            {.name = "C1 control without a limit", .box = "EditInputStockFertilityRate", .before = "75",
             .pasted = QString(QChar(0x85))},
            {.name = "line separator without a limit", .box = "EditInputCattleFodder", .pasted = "1\u20282"},
            // Drawn as nothing: the box would show "4400".
            {.name = "zero width space without a limit", .box = "EditInputCattleFodder", .pasted = "44\u200b00"},
            {.name = "format character of two units", .box = "EditInputPastureYield", .pasted = "1\U000E0031"},
            {.name = "200,000 digits without a limit", .box = "EditInputCattleFodder", .before = "4400",
             .pasted = QString(200'000, u'9')},
            {.name = "40,000 digits without a limit", .box = "EditInputStockFertilityRate",
             .pasted = QString(40'000, u'9')},
            {.name = "the longest a box holds", .box = "EditInputCaprineFodder", .pasted = QString(32'767, u'9'),
             .after = QString(32'767, u'9')},
            {.name = "the longest a box holds, from a terminal", .box = "EditInputCaprineFodder",
             .pasted = QString(32'767, u'9') + '\n', .after = QString(32'767, u'9')},
            {.name = "appended beyond the longest", .box = "EditInputCaprineFodder", .before = "1",
             .pasted = QString(32'767, u'9')},
            {.name = "over a selection, the longest", .box = "EditInputCattleFodder", .before = "4400",
             .selected = true, .pasted = QString(32'767, u'9'), .after = QString(32'767, u'9')},
            // Refused before the box takes any of it in, at once and with nothing kept
            // (bench/paste measures the time and the memory).
            {.name = "50 MB without a limit", .box = "EditInputCattleFodder", .before = "4400",
             .pasted = QString(50'000'000, u'9')},
            {.name = "cull, line break", .box = "EditCowCull", .pasted = "3\n4", .window = bishop},
            {.name = "cull, a terminal's copy", .box = "EditCowCull", .pasted = "3\n", .after = "3", .window = bishop},
            {.name = "seals, tab", .box = "EditDecisionBoxSeals", .pasted = "1\t2", .window = bishop},
            {.name = "cull, 200,000 digits", .box = "EditCaprineCull", .pasted = QString(200'000, u'9'),
             .window = bishop},
            {.name = "caribou, the longest a box holds", .box = "EditDecisionCaribou", .pasted = QString(32'767, u'9'),
             .after = QString(32'767, u'9'), .window = bishop},
        };
        const std::pair<Paste, const char*> ways[] = {{Paste::Shortcut, "Ctrl+V"},
                                                      {Paste::ShiftInsert, "Shift+Insert"},
                                                      {Paste::Menu, "context menu"},
                                                      {Paste::Drop, "drop"},
                                                      {Paste::MiddleClick, "middle click"},
                                                      {Paste::ReaderInsert, "screen reader's insert"},
                                                      {Paste::ReaderPaste, "screen reader's paste"},
                                                      {Paste::ReaderSet, "screen reader's set"},
                                                      {Paste::ReaderValue, "screen reader's value"}};
        for (const Case& row : cases)
            for (const auto& [way, wayName] : ways) {
                const bool atTheEnd = way == Paste::Drop || way == Paste::MiddleClick || way == Paste::ReaderInsert ||
                                      way == Paste::ReaderPaste;
                const bool whole = way == Paste::ReaderSet || way == Paste::ReaderValue;
                if ((atTheEnd && row.selected) || (whole && !row.selected && !row.before.isEmpty()))
                    continue;
                QTest::addRow("%s, %s", row.name, wayName)
                    << int(way) << row.window << row.box << row.before << row.selected << row.pasted
                    << (row.after.isNull() ? row.before : row.after);
            }
    }
    void pastesAreTakenOrRefusedWhole()
    {
        QFETCH(int, way);
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(bool, selected);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        Form(window)->ShowForm();
        auto* edit = Control<havlo::OneLineEdit>(window, qPrintable(box));
        edit->setText(before);
        if (selected)
            edit->selectAll();
        QClipboard* clipboard = QGuiApplication::clipboard();
        const auto mode = Paste(way) == Paste::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard;
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            QSKIP("no selection on this platform; screens.FrontTest.x11 pastes it");
        clipboard->setText(pasted, mode);
        QCOMPARE(clipboard->text(mode), pasted);
        const QPoint end(edit->width() - 2, edit->height() / 2);
        QSignalSpy refused(edit, &havlo::OneLineEdit::refused);
        // The length of each text the box held as its validator refused it.
        QList<qsizetype> heldOnTheWay;
        connect(edit, &QLineEdit::inputRejected, edit, [&] { heldOnTheWay << edit->text().size(); });
        QAccessibleInterface* reached = QAccessible::queryAccessibleInterface(edit);
        switch (Paste(way)) {
        case Paste::Shortcut:
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case Paste::ShiftInsert:
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Paste::Menu: {
            // The menu the box opens itself, as a right click or the menu key asks.
            QContextMenuEvent ask(QContextMenuEvent::Keyboard, end, edit->mapToGlobal(end));
            QApplication::sendEvent(edit, &ask);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const QPointer<QMenu> opened(menu);
            const QList<QAction*> actions = menu->actions();
            const auto paste = std::ranges::find_if(
                actions, [](const QAction* action) { return action->text().startsWith("&Paste\t"); });
            QVERIFY(paste != actions.end() && (*paste)->isEnabled());
            (*paste)->trigger();
            menu->close();
            QTRY_VERIFY(!opened); // deleted as it closes
            break;
        }
        case Paste::Drop: {
            // A drop goes to the widget that accepted the drag's entry.
            QMimeData data;
            data.setText(pasted);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            QVERIFY(drop.isAccepted());
            break;
        }
        case Paste::MiddleClick:
            QTest::mouseClick(edit, Qt::MiddleButton, {}, end);
            break;
        case Paste::ReaderInsert:
            reached->editableTextInterface()->insertText(reached->textInterface()->characterCount(), pasted);
            break;
        case Paste::ReaderPaste:
            reached->editableTextInterface()->insertText(reached->textInterface()->characterCount(),
                                                         clipboard->text());
            break;
        case Paste::ReaderSet:
            reached->editableTextInterface()->replaceText(0, reached->textInterface()->characterCount(), pasted);
            break;
        case Paste::ReaderValue:
            reached->setText(QAccessible::Value, pasted);
            break;
        }
        QCOMPARE(edit->text(), after);
        QCOMPARE(refused.count(), after == before ? 1 : 0); // every row puts something in
        QCOMPARE(heldOnTheWay, QList<qsizetype>{});
        if (after == before)
            QVERIFY(!edit->isUndoAvailable());
    }

    // A paste is undone by itself, apart from the keys typed before it.
    void aPasteIsUndoneAlone_data()
    {
        QTest::addColumn<bool>("byMenu"); // else by Ctrl+V
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held"); // after the paste
        QTest::newRow("Ctrl+V") << false << "2" << "12";
        QTest::newRow("context menu") << true << "2" << "12";
    }
    void aPasteIsUndoneAlone()
    {
        QFETCH(bool, byMenu);
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        OpenInput();
        havlo::OneLineEdit* box = Box("EditInputChiefNo");
        QTest::keyClick(box, Qt::Key_1);
        QGuiApplication::clipboard()->setText(pasted);
        if (byMenu) {
            QContextMenuEvent ask(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(box, &ask);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const QList<QAction*> actions = menu->actions();
            const auto paste = std::ranges::find_if(
                actions, [](const QAction* action) { return action->text().startsWith("&Paste\t"); });
            QVERIFY(paste != actions.end());
            (*paste)->trigger();
            menu->close();
        } else {
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(box->text(), held);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("1"));
    }

    // A screen reader's write lands where it says, as a paste there would:
    // one edit that the player can undo, offsets beyond the text at its end.
    void aScreenReaderWritesWhereItSays_data()
    {
        QTest::addColumn<QString>("write"); // insert, replace, delete
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("insert in the middle") << "insert" << 2 << 2 << "7" << "44700";
        QTest::newRow("insert at the start") << "insert" << 0 << 0 << "1" << "14400";
        QTest::newRow("insert beyond the end") << "insert" << 99 << 99 << "1" << "44001";
        QTest::newRow("insert before the start") << "insert" << -5 << -5 << "1" << "14400";
        QTest::newRow("replace two") << "replace" << 1 << 3 << "99" << "4990";
        QTest::newRow("replace to beyond the end") << "replace" << 2 << 99 << "1" << "441";
        QTest::newRow("replace, a terminal's copy") << "replace" << 0 << 4 << "75\n" << "75";
        QTest::newRow("delete two") << "delete" << 1 << 3 << "" << "40";
        QTest::newRow("delete all") << "delete" << 0 << 4 << "" << "";
        QTest::newRow("delete backwards") << "delete" << 3 << 1 << "" << "4400";
    }
    void aScreenReaderWritesWhereItSays()
    {
        QFETCH(QString, write);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, after);
        OpenInput();
        Defaults();
        havlo::OneLineEdit* box = Box("EditInputCattleFodder");
        QSignalSpy refused(box, &havlo::OneLineEdit::refused);
        QAccessibleEditableTextInterface* editable = QAccessible::queryAccessibleInterface(box)->editableTextInterface();
        if (write == "insert")
            editable->insertText(start, text);
        else if (write == "replace")
            editable->replaceText(start, end, text);
        else
            editable->deleteText(start, end);
        QCOMPARE(box->text(), after);
        QCOMPARE(refused.count(), 0);
        QCOMPARE(box->isUndoAvailable(), after != "4400");
        box->undo();
        QCOMPARE(box->text(), QString("4400"));
    }

    // What a screen reader reads of a box is what Qt's own line edit gives it.
    void aBoxReadsAsQtsLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected"); // characters before the cursor; 0 for none
        QTest::newRow("the cursor at the end") << "4400" << 4 << 0;
        QTest::newRow("the cursor inside") << "1.5" << 1 << 0;
        QTest::newRow("all selected") << "4400" << 4 << 4;
        QTest::newRow("part selected") << "75 100" << 5 << 2;
        QTest::newRow("empty") << "" << 0 << 0;
    }
    void aBoxReadsAsQtsLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        OpenInput();
        havlo::OneLineEdit* box = Box("EditInputCattleFodder");
        QLineEdit twin(box->parentWidget());
        twin.setGeometry(box->geometry());
        twin.setFont(box->font());
        twin.show();
        QList<QAccessibleInterface*> both;
        for (QLineEdit* edit : {static_cast<QLineEdit*>(box), &twin}) {
            edit->setText(text);
            edit->setCursorPosition(cursor - selected);
            edit->cursorForward(true, selected);
            both << QAccessible::queryAccessibleInterface(edit);
        }
        QCOMPARE(both[0]->object(), box);
        const auto read = [](QAccessibleInterface* edit) {
            QAccessibleTextInterface* text = edit->textInterface();
            QStringList said{edit->text(QAccessible::Value), QString::number(edit->role()),
                             QString::number(edit->state().editable), QString::number(edit->state().selectableText),
                             QString::number(text->characterCount()), QString::number(text->cursorPosition()),
                             QString::number(text->selectionCount()), text->text(0, text->characterCount()),
                             QString::number(edit->editableTextInterface() != nullptr)};
            int start = 0, end = 0;
            text->selection(0, &start, &end);
            said << QString("selection %1 %2").arg(start).arg(end);
            for (int offset = 0; offset < text->characterCount(); ++offset)
                for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
                    said << text->textAtOffset(offset, boundary, &start, &end) + QString(" %1 %2").arg(start).arg(end);
                    said << text->textBeforeOffset(offset, boundary, &start, &end) + QString(" %1 %2").arg(start).arg(end);
                    said << text->textAfterOffset(offset, boundary, &start, &end) + QString(" %1 %2").arg(start).arg(end);
                }
            return said;
        };
        QCOMPARE(read(both[0]), read(both[1]));
    }

    // The word or sentence at the end of a box, which a screen reader asks for
    // as the cursor comes there, is the one that ends the text.
    void theWordAtTheEndIsTheLast_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("start");
        QTest::newRow("one word") << "4400" << int(QAccessible::WordBoundary) << "4400" << 0;
        QTest::newRow("two words") << "75 100" << int(QAccessible::WordBoundary) << "100" << 3;
        QTest::newRow("a sentence") << "1.5" << int(QAccessible::SentenceBoundary) << "1.5" << 0;
        QTest::newRow("a character") << "4400" << int(QAccessible::CharBoundary) << "" << -1;
        QTest::newRow("empty") << "" << int(QAccessible::WordBoundary) << "" << -1;
    }
    void theWordAtTheEndIsTheLast()
    {
        QFETCH(QString, text);
        QFETCH(int, boundary);
        QFETCH(QString, said);
        QFETCH(int, start);
        OpenInput();
        havlo::OneLineEdit* box = Box("EditInputCattleFodder");
        box->setText(text);
        int from = 0, to = 0;
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->textInterface()->textAtOffset(
                     int(text.size()), QAccessible::TextBoundaryType(boundary), &from, &to),
                 said);
        QCOMPARE(from, start);
        QCOMPARE(to, said.isEmpty() ? -1 : int(text.size()));
    }

    // Each character's place on the screen, as a screen reader or magnifier
    // asks for it, is where the box draws it: the offset at its left part is
    // its own, also when a long text is scrolled to its end.
    void charactersArePlacedWhereTheyShow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("fits") << "4400";
        QTest::newRow("scrolled") << QString(40, u'9') + "12345";
    }
    void charactersArePlacedWhereTheyShow()
    {
        QFETCH(QString, text);
        OpenInput();
        havlo::OneLineEdit* box = Box("EditInputCattleFodder");
        box->setText(text); // the cursor at the end, the text scrolled so that the end shows
        QAccessibleTextInterface* reached = QAccessible::queryAccessibleInterface(box)->textInterface();
        const QRect shown(box->mapToGlobal(QPoint()), box->size());
        int placed = 0;
        for (int offset = 0; offset < text.size(); ++offset) {
            const QRect character = reached->characterRect(offset);
            QVERIFY(character.width() > 0 && character.height() > 0);
            if (!shown.contains(character))
                continue; // scrolled out of sight
            ++placed;
            QCOMPARE(reached->offsetAtPoint(QPoint(character.left() + character.width() / 4, character.center().y())),
                     offset);
        }
        QVERIFY(placed >= 4); // at least "2345" or "4400" in sight
        QVERIFY(reached->characterRect(int(text.size())).isNull());
    }

    void tabFollowsTheDesignOrder()
    {
        OpenInput();
        // Tab moves the focus only within the active window.
        QVERIFY(QTest::qWaitForWindowActive(Form("FormInput")));
        // Fifteen steps give sixteen names. The last equals the first, which shows that the chain
        // is closed and has no further stop. The fertility box comes after the start button, away
        // from the other boxes.
        const QStringList order = TabChain(15);
        QCOMPARE(order, (QStringList{"EditInputCattleFodder", "EditInputCaprineFodder", "EditInputPastureArea",
                                     "EditInputPastureYield", "EditInputHouseholdFloor", "EditInputChiefNo",
                                     "EditInputBondiNo", "EditInputPoorNo", "EditInputChiefFarmRents",
                                     "EditInputBondiFarmRents", "EditInputCommunityTithes", "EditInputCommunityRents",
                                     "ButtonInputStart", "EditInputStockFertilityRate", "ButtonDefaultValues",
                                     "EditInputCattleFodder"}));
    }

    // The stop is added when the last character sorts after the full stop itself. The slash has
    // the very next code, 47 after 46, and so marks the boundary; "!" and ")" lie below it and
    // stay as they are.
    void failureTextEndsWithAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
        QTest::newRow("full stop already") << "Out of memory." << "Out of memory.";
        QTest::newRow("question mark sorts after") << "Why?" << "Why?.";
        QTest::newRow("slash sorts after") << "a/" << "a/.";
        QTest::newRow("exclamation sorts before") << "Stop!" << "Stop!";
        QTest::newRow("bracket sorts before") << "(none)" << "(none)";
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("Hvalsø") << QString::fromUtf8("Hvalsø.");
        // There is no last character to look at, and the text has to stay empty instead of
        // becoming a lone full stop.
        QTest::newRow("empty") << "" << "";
    }
    void failureTextEndsWithAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(havlo::FailureText(message), shown);
    }

    // An overflow of the floor area escapes "Start"'s own handling and reaches
    // the one failure handler, as any failure of a handler does; the game goes
    // on. No player can type or paste "1e39" into the three-character box; a
    // text the game writes is not limited, so the test writes it so.
    void overflowReachesTheFailureHandler_data()
    {
        QTest::addColumn<bool>("atStart"); // else from a handler of its own
        QTest::newRow("at Start") << true;
        QTest::newRow("in a handler") << false;
    }
    void overflowReachesTheFailureHandler()
    {
        QFETCH(bool, atStart);
        OpenInput();
        Defaults();
        QSignalSpy refused(Box("EditInputHouseholdFloor"), &havlo::OneLineEdit::refused);
        Box("EditInputHouseholdFloor")->setText("1e39");
        QCOMPARE(Box("EditInputHouseholdFloor")->text(), QString("1e39"));
        QCOMPARE(refused.count(), 0); // no player's edit was refused
        const havlo::ScenarioParameters before = state->Scenario;
        const auto shown = AnswerBox([&] {
            if (atStart) {
                Start();
                return;
            }
            havlo::ScenarioTexts texts = havlo::ApplyDefaults();
            texts[havlo::At(havlo::ScenarioField::HouseholdFloor)] = "4e38";
            havlo::RunHandler([&] { havlo::ReadScenario(state->Scenario, texts); });
        });
        QVERIFY(shown.shown);
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.title, QString("havlo"));
        QCOMPARE(shown.text, QString("Floating point overflow."));
        QCOMPARE(shown.defaultButton, QString("OK"));
        QCOMPARE(shown.escapeButton, QString("OK"));
        QVERIFY(!shown.textTakesFocus);
        QCOMPARE(state->Scenario, before);
        QCOMPARE(VisibleWindows(), (QStringList{"CountryForm", "FormInput"}));
    }
};

// The class is declared in a source file, so the code that moc generates for it has to be included
// behind it.
QTEST_MAIN(FrontTest)
#include "FrontTest.moc"
