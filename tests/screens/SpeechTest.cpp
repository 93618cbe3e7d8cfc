// What a screen reader hears of the windows besides the controls' own names:
// each window's description as it opens, the labels' names, and what the
// game announces while the focus stays where it is.
#include <QAccessible>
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

// What a screen reader finds announced in the window at this moment: with Qt
// before 6.8, the name of its notification that shows; "" where none does.
QString Announced(QWidget& window)
{
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* child = tree->child(i);
        if (child->role() == QAccessible::Notification && !child->state().invisible)
            return child->text(QAccessible::Name);
    }
    return {};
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
    // Each figure beside its words, in reading order, with no caption of an
    // empty label and no name of the window said twice; in the player's
    // language.
    void windowsTellTheirLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("told");
        QTest::newRow("bishop's household, its date last")
            << "" << "Bishop" << "FormBishopHousehold"
            << "House Image. Your Household. Food Needed. The date is 1051";
        QTest::newRow("bishop's stock, the herd, the fertility, both fodders and the herd's need")
            << "" << "Bishop" << "FormBishopStock"
            << "You have the following stock: 121 Cattle, 50 Sheep and Goats, and a horse, a couple of pigs and "
               "some dogs. Stock Production. Your animals have a fertility rate of: 75%, Your stock requires the "
               "following fodder: Cattle 4400 kg/year, Sheep and Goats 700 kg/year, Your herd needs 567400 kg of "
               "fodder a year";
        QTest::newRow("bishop's land, the area and each share with its pasture")
            << "" << "Bishop" << "FormBishopLand"
            << "Your pasture consists of, 800 hectares of land, of which, 40% Infield (Best Pasture), 50% Good "
               "Outfield, 10% Average Outfield, 0% Poor Outfield. Picture of land with different pasture";
        QTest::newRow("community, its households and levels")
            << "" << "Bishop" << "FormCommunity"
            << "0 Bishop's Manor, 1 District Chief, 9 Free Farmers (Bondi), 15 Tenant Farmers. Image of community "
               "lands. Social Costs. Social Tithes (tax): 10% (of income), Rents (from tenants): 10% (of income)";
        QTest::newRow("a household of boxes to fill tells only what stands outside them")
            << "" << "Chief" << "FormChiefHousehold"
            << "The Year is 1050. House Image. Your Household. Numbers in household, Food Needed";
        QTest::newRow("Danish stock") << "da" << "Bishop" << "FormBishopStock"
            << "Du har disse dyr: 121 Kvæg, 50 Får og geder, samt en hest, et par grise og nogle hunde. Husdyrhold. "
               "Dine dyrs frugtbarhed er: 75 %, Dine dyr behøver dette foder: Kvæg 4400 kg/år, Får og geder 700 kg/år, "
               "Din besætning behøver 567400 kg foder om året";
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
        QVERIFY(before.contains("Cattle 4400 kg/year"));
        Form("FormBishopStock")->close();
        // What the household writes into the stock window before it shows it.
        auto& stock = static_cast<havlo::TFormBishopStock&>(*Form("FormBishopStock"));
        stock.WriteStock({"121", "50", "80", "4500", "800"}, "1");
        QCOMPARE(Description("FormBishopStock"), before); // hidden: not told yet
        stock.show();
        QVERIFY2(Description("FormBishopStock").contains("80%") &&
                     Description("FormBishopStock").contains("Cattle 4500 kg/year, Sheep and Goats 800 kg/year"),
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
    // where it was.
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 announces by an event, which it sends only while a screen
        // reader listens, never offscreen; e2e.orca hears those.
        QSKIP("announcements are events here: e2e.orca hears them");
#endif
        if (!language.isEmpty())
            StartGameIn(language);
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        havlo::TForm* input = Form("FormInput");
        QVERIFY(QTest::qWaitForWindowActive(input));
        QPushButton* defaults = Control<QPushButton>("FormInput", "ButtonDefaultValues");
        defaults->setFocus();
        QCOMPARE(Announced(*input), QString());
        QTest::keyClick(defaults, Qt::Key_Space);
        QCOMPARE(Announced(*input), heard.first());
        QCOMPARE(QApplication::focusWidget(), defaults);

        Click(Control<QPushButton>("FormInput", "ButtonInputStart"));
        Choose("Bishop");
        havlo::TForm* household = Form("FormBishopHousehold");
        QVERIFY(QTest::qWaitForWindowActive(household));
        QPushButton* next = Control<QPushButton>("FormBishopHousehold", "ButtonDecisionNextYearGo");
        next->setFocus();
        for (const QString& date : heard.sliced(1)) {
            QTest::keyClick(next, Qt::Key_Space);
            QCOMPARE(Announced(*household), date);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Gone with its window, so that it is not said again as the window comes back.
        household->hide();
        household->ShowForm();
        QVERIFY(household->isVisible());
        QCOMPARE(Announced(*household), QString());
    }

    // An announcement changes nothing that the window shows, nor the click
    // that lands where it stands.
    void anAnnouncementShowsNothing()
    {
        StartFarm();
        Choose("Bishop");
        havlo::TForm* household = Form("FormBishopHousehold");
        const QImage before = household->grab().toImage();
        const QWidget* under = household->childAt(0, 0);
        havlo::Announce(*household, QStringLiteral("The date is 1051"));
        QCOMPARE(household->grab().toImage(), before);
        QCOMPARE(household->childAt(0, 0), under);
    }
};

QTEST_MAIN(SpeechTest)
#include "SpeechTest.moc"
