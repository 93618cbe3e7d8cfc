// What a screen reader hears of the windows besides the controls' own names:
// each window's description as it opens, the labels' names, and what the
// game announces while the focus stays where it is.
#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Controls.h"
#include "ScreenFixture.h"
#include "Speech.h"
#include "StockBishop.h"

using havlo::PressableLabel;

namespace {

// What the game has said to a screen reader while Qt's accessibility is on:
// each announcement, and with Qt before 6.8 each notification that showed,
// by its name.
QStringList told;
// The kind of every event, with the object it is for.
QList<QPair<QObject*, QAccessible::Event>> events;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// The object the last announcement came from.
QObject* announcedFrom = nullptr;
#endif

void Listen(QAccessibleEvent* event)
{
    events.append({event->object(), event->type()});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        told << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        announcedFrom = event->object();
    }
#endif
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()->role() == QAccessible::Notification)
        told << event->accessibleInterface()->text(QAccessible::Name);
}

} // namespace

class SpeechTest : public ScreenFixture {
    Q_OBJECT

    void StartFarm()
    {
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        Click(Control<QPushButton>("FormInput", "ButtonDefaultValues"));
        Click(Control<QPushButton>("FormInput", "ButtonInputStart"));
        QVERIFY(Form("FormFarmType")->isVisible());
    }
    void Choose(const QString& rank)
    {
        QTest::mouseClick(Control<QRadioButton>("FormFarmType", qPrintable("RadioButton" + rank)), Qt::LeftButton, {},
                          QPoint(8, 8));
    }
    static QString Description(const QString& form) { return Form(form)->accessibleDescription(); }

    // The rank's household, a year on (for the bishop), with its three
    // windows open.
    void OpenWindowsOf(const QString& rank)
    {
        StartFarm();
        Choose(rank);
        const QString household = "Form" + rank + "Household";
        Click(Control<QPushButton>(household, "ButtonDecisionNextYearGo"));
        for (const char* button : {"ButtonStockDetails", "ButtonStockGo" /* "View Your Land" */, "ButtonDistrictGo"})
            Click(Control<QPushButton>(household, button));
    }

private slots:
    // A screen reader puts a box's text together from its attribute runs,
    // each run from where the last ended; the runs cover the text whole, and
    // the selection that the focus by Tab makes is all of it.
    void boxesTellTheirWholeText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("cattle fodder's default") << "EditInputCattleFodder" << "4400";
        QTest::newRow("a real") << "EditInputHouseholdFloor" << "1.5";
        QTest::newRow("one character") << "EditInputChiefNo" << "1";
        QTest::newRow("as a player may type it") << "EditInputPoorNo" << " 7a";
    }
    void boxesTellTheirWholeText()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        auto* edit = Control<QLineEdit>("FormInput", qPrintable(box));
        edit->setText(text);
        QAccessibleTextInterface* told = QAccessible::queryAccessibleInterface(edit)->textInterface();
        QVERIFY(told);
        QCOMPARE(told->characterCount(), text.size());
        QString read;
        for (int offset = 0; offset < told->characterCount();) {
            int start = 0;
            int end = 0;
            told->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && end > offset, qPrintable(QString("run %1-%2 at %3").arg(start).arg(end).arg(offset)));
            read += told->text(offset, end);
            offset = end;
        }
        QCOMPARE(read, text);
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), text);
        QVERIFY(QTest::qWaitForWindowActive(Form("FormInput")));
        Control<QPushButton>("FormInput", "ButtonInputStart")->setFocus();
        edit->setFocus(Qt::TabFocusReason);
        int start = -1;
        int end = -1;
        QTRY_COMPARE(told->selectionCount(), 1);
        told->selection(0, &start, &end);
        QCOMPARE(told->text(start, end), text);
    }

    // A screen reader's edit of a box is held to the box's rule as typing is.
    void aScreenReadersEditKeepsTheBoxsRule_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::newRow("within the limit") << "4" << 1 << 1 << "0" << "40";
        QTest::newRow("past the limit of 3") << "100" << 3 << 3 << "0" << "100";
        QTest::newRow("replacing") << "100" << 0 << 1 << "2" << "200";
        QTest::newRow("deleting") << "100" << 1 << 3 << "" << "1";
        QTest::newRow("a line break") << "10" << 2 << 2 << "\n" << "10";
    }
    void aScreenReadersEditKeepsTheBoxsRule()
    {
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        auto* edit = Control<QLineEdit>("FormInput", "EditInputPastureArea");
        edit->setText(before);
        QAccessibleEditableTextInterface* editing = QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
        QVERIFY(editing);
        editing->replaceText(start, end, QString(inserted).replace("\\n", "\n"));
        QCOMPARE(edit->text(), after);
    }

    // A button is named as it reads, without the dots of an ellipsis.
    void buttonsAreNamedWithoutDots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("more information") << "" << "ButtonHouseholdInfo" << "More Information";
        QTest::newRow("the year's question") << "" << "ButtonDecisionNextYearGo" << "Survive to next year?";
        QTest::newRow("no dots") << "" << "ButtonStockDetails" << "View Stock Details";
        QTest::newRow("in Danish") << "da" << "ButtonHouseholdInfo" << "Læs mere";
    }
    void buttonsAreNamedWithoutDots()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(QString, name);
        if (!language.isEmpty())
            StartGameIn(language);
        StartFarm();
        Choose("Bishop");
        auto* pressed = Control<QPushButton>("FormBishopHousehold", qPrintable(button));
        QCOMPARE(QAccessible::queryAccessibleInterface(pressed)->text(QAccessible::Name), name);
        QVERIFY(pressed->text().startsWith(name.chopped(1))); // the screen's text as it was
    }

    // Every window of the game is a window to a screen reader, named as its
    // title bar is (or as the design names it), so that it can say the title.
    void windowsAreWindowsToAScreenReader()
    {
        OpenWindowsOf("Bishop");
        for (havlo::TForm* form : Windows()) {
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
            QCOMPARE(window->role(), QAccessible::Window);
            QCOMPARE(window->text(QAccessible::Name), form->accessibleName());
        }
    }

    // Each figure beside its words, in reading order, joined as sentences;
    // no caption of a picture or of an empty label, no group box of captions
    // alone, and no name of the window said twice; in the player's language.
    void windowsTellTheirLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("told");
        QTest::newRow("bishop's household: its date, not its picture's caption nor captions without figures")
            << "" << "Bishop" << "FormBishopHousehold" << "The date is 1051";
        QTest::newRow("bishop's stock, the herd, the fertility, both fodders and the herd's need; the caption around the focus left to the screen reader")
            << "" << "Bishop" << "FormBishopStock"
            << "You have the following stock: 121 Cattle, 50 Sheep and Goats, and a horse, a couple of pigs and "
               "some dogs. Your animals have a fertility rate of: 75%. Your stock requires the "
               "following fodder: Cattle 4400 kg a year, Sheep and Goats 700 kg a year. Your herd needs 567400 kg of "
               "fodder a year";
        QTest::newRow("bishop's land, one sentence through the area to each share with its pasture")
            << "" << "Bishop" << "FormBishopLand"
            << "Your pasture consists of 800 hectares of land, of which 40% Infield (Best Pasture), 50% Good "
               "Outfield, 10% Average Outfield, 0% Poor Outfield";
        QTest::newRow("community, its households and levels")
            << "" << "Bishop" << "FormCommunity"
            << "0 Bishop's Manor, 1 District Chief, 9 Free Farmers (Bondi), 15 Tenant Farmers. Social Costs. Social "
               "Tithes (tax): 10% (of income), Rents (from tenants): 10% (of income)";
        QTest::newRow("a household of boxes to fill tells only what stands outside them")
            << "" << "Chief" << "FormChiefHousehold" << "The Year is 1050";
        QTest::newRow("a stock without its herd's figures tells no herd")
            << "" << "Chief" << "FormChiefStock"
            << "Your animals have a fertility rate of: 75%. Your stock requires the following "
               "fodder: Cattle 4400 kg a year, Sheep and Goats 700 kg a year";
        QTest::newRow("Danish stock") << "da" << "Bishop" << "FormBishopStock"
            << "Du har disse dyr: 121 Kvæg, 50 Får og geder samt en hest, et par grise og nogle hunde. "
               "Dine dyrs frugtbarhed er: 75 %. Dine dyr behøver dette foder: Kvæg 4400 kg om året, Får og geder 700 kg om året. "
               "Din besætning behøver 567400 kg foder om året";
        QTest::newRow("Danish land") << "da" << "Bishop" << "FormBishopLand"
            << "Din græsning består af 800 hektar jord, heraf 40 % Indmark (bedste græsning), 50 % God udmark, 10 % "
               "Middelgod udmark, 0 % Mager udmark";
    }
    void windowsTellTheirLabels()
    {
        QFETCH(QString, language);
        QFETCH(QString, rank);
        QFETCH(QString, window);
        QFETCH(QString, told);
        if (!language.isEmpty())
            StartGameIn(language);
        OpenWindowsOf(rank);
        QVERIFY(Form(window)->isVisible());
        QCOMPARE(Description(window), told);
    }

    // The inputs tell nothing of their own: each box's name says it.
    void windowsOfBoxesTellNothing()
    {
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        QVERIFY(Form("FormInput")->isVisible());
        QCOMPARE(Description("FormInput"), QString());
    }

    // The chooser's box has no caption: its label names it, which a screen
    // reader says as the focus comes to a rank, and the label is not told
    // again as the window's own words.
    void theChoosersLabelNamesItsRanks()
    {
        StartFarm();
        QVERIFY(Form("FormFarmType")->isVisible());
        const QString label = Control<QLabel>("FormFarmType", "LabelChoose")->text();
        QCOMPARE(QAccessible::queryAccessibleInterface(Control<QGroupBox>("FormFarmType", "GroupBoxFarmType"))
                     ->text(QAccessible::Name),
                 label);
        QVERIFY2(!Description("FormFarmType").contains(label), qPrintable(Description("FormFarmType")));
    }

    // The figures written into a hidden window are told once, as it shows:
    // not one description after another while they are written, of which a
    // screen reader may keep the first.
    void aHiddenWindowIsToldAsItShows()
    {
        OpenWindowsOf("Bishop");
        const QString before = Description("FormBishopStock");
        QVERIFY(before.contains("Cattle 4400 kg a year"));
        Form("FormBishopStock")->close();
        // What the household writes into the stock window before it shows it.
        auto& stock = static_cast<havlo::TFormBishopStock&>(*Form("FormBishopStock"));
        stock.WriteStock({"121", "50", "80", "4500", "800"}, "1");
        QCOMPARE(Description("FormBishopStock"), before); // hidden: not told yet
        stock.show();
        QVERIFY2(Description("FormBishopStock").contains("80%") &&
                     Description("FormBishopStock").contains("Cattle 4500 kg a year, Sheep and Goats 800 kg a year"),
                 qPrintable(Description("FormBishopStock")));
    }

    // Qt names a label that shows nothing after its group box; the game's
    // labels bear their own text alone, the bishop's empty herd figures too.
    void labelsSpeakTheirOwnTextAlone()
    {
        OpenWindowsOf("Bishop");
        int emptyInAGroup = 0;
        for (havlo::TForm* form : Windows()) {
            for (QLabel* label : form->findChildren<QLabel*>()) {
                const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
                const QString own = label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
                QVERIFY2(name == own, qPrintable(form->objectName() + "." + label->objectName() + " is named '" +
                                                  name + "', not '" + own + "'"));
                if (own.isEmpty() && qobject_cast<QGroupBox*>(label->parentWidget()))
                    ++emptyInAGroup;
            }
        }
        QVERIFY(emptyInAGroup > 0); // the case that Qt names wrongly was there
    }

    // While the player stays in a window its description stays, so that a
    // screen reader reads it not again after each change; once the player
    // leaves, it tells what the window now holds.
    void descriptionFollowsOnceTheWindowIsLeft()
    {
        StartFarm();
        Choose("Bishop");
        QVERIFY(QTest::qWaitForWindowActive(Form("FormBishopHousehold")));
        QVERIFY(Description("FormBishopHousehold").endsWith("The year is 1050"));
        Click(Control<QPushButton>("FormBishopHousehold", "ButtonDecisionNextYearGo"));
        QVERIFY(Description("FormBishopHousehold").endsWith("The year is 1050"));
        Click(Control<QPushButton>("FormBishopHousehold", "ButtonStockDetails"));
        QVERIFY(QTest::qWaitForWindowActive(Form("FormBishopStock")));
        QVERIFY(Description("FormBishopHousehold").endsWith("The date is 1051"));
    }

    // What changes is announced, in the player's language, with the focus
    // where it was, once, and not again as the window comes back.
    void changesAreAnnouncedWhereTheFocusStays_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("heard"); // after the defaults, then after each year
        QTest::newRow("the defaults and every year")
            << "" << QStringList{"Every box holds its default value.", "The date is 1051", "The date is 1052"};
        QTest::newRow("in Danish") << "da"
                                   << QStringList{"Alle felterne har fået standardværdierne.", "Vi skriver år 1051"};
    }
    void changesAreAnnouncedWhereTheFocusStays()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, heard);
        if (!AccessibilityOn())
            QSKIP("Qt's accessibility is off here: screens.SpeechTest.x11 hears this");
        Listening listening;
        if (!language.isEmpty())
            StartGameIn(language);
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        havlo::TForm* input = Form("FormInput");
        QVERIFY(QTest::qWaitForWindowActive(input));
        QPushButton* defaults = Control<QPushButton>("FormInput", "ButtonDefaultValues");
        defaults->setFocus();
        told.clear();
        QTest::keyClick(defaults, Qt::Key_Space);
        QCOMPARE(told, heard.first(1));
        QCOMPARE(QApplication::focusWidget(), defaults);

        Click(Control<QPushButton>("FormInput", "ButtonInputStart"));
        Choose("Bishop");
        havlo::TForm* household = Form("FormBishopHousehold");
        QVERIFY(QTest::qWaitForWindowActive(household));
        QPushButton* next = Control<QPushButton>("FormBishopHousehold", "ButtonDecisionNextYearGo");
        next->setFocus();
        told.clear();
        for (const QString& date : heard.sliced(1)) {
            QTest::keyClick(next, Qt::Key_Space);
            QCOMPARE(told.last(), date);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QCOMPARE(told, heard.sliced(1));
        household->hide();
        household->ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(household));
        QCOMPARE(told, heard.sliced(1));
    }

    // A window the focus comes back to as the one above it closes tells
    // what it holds where Qt announces (Orca 48 says only its name then),
    // and nothing of its own where not (Orca 43 says it all itself); so too
    // where the keyboard was elsewhere for a moment as the window closed, as
    // a window manager's grab takes it for Alt+F4.
    void aWindowComingBackTellsWhatItHolds_data()
    {
        QTest::addColumn<bool>("keyboardAway");
        QTest::newRow("from the active window") << false;
        QTest::newRow("with the keyboard away") << true;
    }
    void aWindowComingBackTellsWhatItHolds()
    {
        QFETCH(bool, keyboardAway);
        if (!AccessibilityOn())
            QSKIP("Qt's accessibility is off here: screens.SpeechTest.x11 hears this");
        Listening listening;
        StartFarm();
        Choose("Bishop");
        Click(Control<QPushButton>("FormBishopHousehold", "ButtonStockDetails"));
        QVERIFY(QTest::qWaitForWindowActive(Form("FormBishopStock")));
        QWidget away;
        if (keyboardAway) {
            away.show();
            away.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&away));
        }
        told.clear();
        Form("FormBishopStock")->close();
        QVERIFY(QTest::qWaitForWindowActive(Form("FormBishopHousehold")));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QTRY_COMPARE(told, QStringList{Description("FormBishopHousehold")});
#else
        QCOMPARE(told, QStringList());
#endif
    }

    // A screen reader hears of the focus on a box before the box's text is
    // selected, which it then reads once, with the box.
    void aBoxIsFocusedBeforeItsTextIsSelected()
    {
        if (!AccessibilityOn())
            QSKIP("Qt's accessibility is off here: screens.SpeechTest.x11 hears this");
        Listening listening;
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        QVERIFY(QTest::qWaitForWindowActive(Form("FormInput")));
        Click(Control<QPushButton>("FormInput", "ButtonDefaultValues"));
        auto* box = Control<QLineEdit>("FormInput", "EditInputCattleFodder");
        Control<QPushButton>("FormInput", "ButtonDefaultValues")->setFocus();
        events.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(box->selectedText(), box->text());
        const qsizetype focused = events.indexOf({box, QAccessible::Focus});
        const qsizetype selected = events.indexOf({box, QAccessible::TextSelectionChanged});
        QVERIFY(focused >= 0);
        QVERIFY2(selected > focused, qPrintable(QString("focus at %1, selection at %2").arg(focused).arg(selected)));
    }

    // An announcement reaches the screen reader and changes nothing that the
    // window shows, nor the click that lands where it stands.
    void anAnnouncementIsHeardAndShowsNothing()
    {
        if (!AccessibilityOn())
            QSKIP("Qt's accessibility is off here: screens.SpeechTest.x11 hears this");
        Listening listening;
        StartFarm();
        Choose("Bishop");
        havlo::TForm* household = Form("FormBishopHousehold");
        QVERIFY(QTest::qWaitForWindowExposed(household));
        QWidget* focus = Control<QPushButton>("FormBishopHousehold", "ButtonDecisionNextYearGo");
        focus->setFocus();
        const QImage before = household->grab().toImage();
        const QWidget* under = household->childAt(0, 0);
        told.clear();
        havlo::Announce(*household, QStringLiteral("The date is 1051"));
        QCOMPARE(told, QStringList{"The date is 1051"});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(announcedFrom, focus); // which a screen reader does not drop after another
#endif
        QCOMPARE(household->grab().toImage(), before);
        QCOMPARE(household->childAt(0, 0), under);
    }

private:
    // Qt turns its accessibility on once it has met the accessibility bus,
    // which it is told to use always on screens.SpeechTest.x11.
    static bool AccessibilityOn()
    {
        const auto on = [] { return QAccessible::isActive(); };
        return qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") ? QTest::qWaitFor(on) : on();
    }

    // Qt's accessibility events go to `Listen` for as long as it lives. Qt
    // sends them only while its accessibility is on, never offscreen.
    struct Listening {
        Listening() { QAccessible::installUpdateHandler(Listen); }
        ~Listening() { QAccessible::installUpdateHandler(nullptr); }
    };
};

QTEST_MAIN(SpeechTest)
#include "SpeechTest.moc"
