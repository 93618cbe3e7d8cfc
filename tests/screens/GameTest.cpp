// The chooser, the four households, their information windows and the
// bishop's years.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Controls.h"
#include "ScreenFixture.h"

using havlo::PressableLabel;

namespace {

// Object names, matched against the visible windows by VisibleHouseholds. The order here has no
// effect, but a household left out of this list would go unnoticed by the tests that say which
// households show.
const QStringList Households{"FormBishopHousehold", "FormChiefHousehold", "FormBondiHousehold", "FormPoorHousehold"};

} // namespace

// Plays the game through its real windows: StartFarm clicks from the title to the chooser, Choose
// picks a rank, and the tests press buttons and read labels by object name. Rank names such as
// "Chief" are spliced into names such as "FormChiefHousehold", so a renamed window or control
// breaks the lookups. Beside the labels, several tests read the fixture's state, because a label
// and the year behind it can differ. Slots ending in _data fill the table for the test of the same
// name, which runs once per row.
class GameTest : public ScreenFixture {
    Q_OBJECT

    // Title, map, the given key variables (the defaults where none), "Start".
    void StartFarm(const QHash<QString, QString>& texts = {})
    {
        // Each click opens the window that the next line reaches into, so the order is fixed.
        Click(Control<PressableLabel>("MainForm", "EnterGameLabel"));
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        // The defaults go in first and the given texts over them; pressed afterwards, the button
        // would put the defaults back.
        Click(Control<QPushButton>("FormInput", "ButtonDefaultValues"));
        // Each key is the object name of a line edit, such as "EditInputCattleFodder". QHash has
        // no fixed order, so the fields may be filled in any sequence.
        for (auto it = texts.begin(); it != texts.end(); ++it)
            Control<QLineEdit>("FormInput", qPrintable(it.key()))->setText(it.value());
        Click(Control<QPushButton>("FormInput", "ButtonInputStart"));
        QVERIFY(Form("FormFarmType")->isVisible());
    }
    // A click on the radio button's mark.
    void Choose(const QString& rank)
    {
        // Without a point QTest would click the middle of the control. (8, 8) lies near the left
        // end of the 113 by 17 box; aClickAnywhereInTheBoxChooses covers the rest of it.
        QTest::mouseClick(Control<QRadioButton>("FormFarmType", qPrintable("RadioButton" + rank)), Qt::LeftButton, {},
                          QPoint(8, 8));
    }
    QPushButton* Button(const QString& form, const char* name) const { return Control<QPushButton>(form, name); }
    QString Text(const QString& form, const char* label) const { return Control<QLabel>(form, label)->text(); }
    // Reads the label whether or not the window shows, which lets a test look at the bishop's date
    // without choosing the bishop.
    QString BishopDate() const { return Text("FormBishopHousehold", "LabelDate"); }
    void NextYear() { Click(Button("FormBishopHousehold", "ButtonDecisionNextYearGo")); }
    void BishopStock() { Click(Button("FormBishopHousehold", "ButtonStockDetails")); }
    QStringList BishopStockTexts() const
    {
        // The texts come back in the order of this label list, and the expected lists in the tests
        // follow it: cattle, sheep and goats, fertility, cattle fodder, caprine fodder, the herd's
        // yearly need.
        QStringList texts;
        for (const char* label : {"LabelStockBoxCattle", "LabelStockBoxCaprine", "LabelStockProductionFertilityAmount",
                                  "LabelStockProductionCattleFodderAmount", "LabelStockProductionCaprineFodderAmount",
                                  "LabelStockProductionHerdFodder"})
            texts << Text("FormBishopStock", label);
        return texts;
    }
    // The three ranks that do not move in time.
    static void OtherRanks_data()
    {
        // The columns and rows go to whichever test is being prepared, so a _data slot can simply
        // call this. It stands outside the slots so that QTest does not run it as a test itself.
        QTest::addColumn<QString>("rank");
        QTest::newRow("chief") << "Chief";
        QTest::newRow("bondi") << "Bondi";
        QTest::newRow("poor") << "Poor";
    }
    QStringList VisibleHouseholds() const
    {
        QStringList shown;
        // Windows that are not households, such as the map and the chooser, are passed over, so an
        // empty list means no household shows, not that nothing does.
        for (const QString& name : VisibleWindows())
            if (Households.contains(name))
                shown << name;
        return shown;
    }

private slots:
    // Nothing chosen, the first rank focused, so that the keyboard chooses at once.
    void chooserOpensWithNothingChosenAndTheFirstRankFocused()
    {
        StartFarm();
        // No widget has the application's focus until its window is active, so the wait must come
        // before the focus is read.
        QVERIFY(QTest::qWaitForWindowActive(Form("FormFarmType")));
        for (const char* rank : {"RadioButtonBishop", "RadioButtonChief", "RadioButtonBondi", "RadioButtonPoor"})
            QVERIFY(!Control<QRadioButton>("FormFarmType", rank)->isChecked());
        QCOMPARE(QApplication::focusWidget(), Control<QRadioButton>("FormFarmType", "RadioButtonBishop"));
        QCOMPARE(VisibleHouseholds(), QStringList{});
    }

    // Space chooses the focused rank; with none chosen yet, an arrow key only
    // moves the focus, as in every group of radio buttons.
    void keysChooseFromTheStart_data()
    {
        // Keys travel as plain int, a type the test table can hold in a list, and are cast back to
        // Qt::Key when sent.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << "Bishop";
        QTest::newRow("Down, Space") << QList<int>{Qt::Key_Down, Qt::Key_Space} << "Chief";
    }
    void keysChooseFromTheStart()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        StartFarm();
        QVERIFY(QTest::qWaitForWindowActive(Form("FormFarmType")));
        // The focus is looked up anew for every key: after Down it is on the chief's button, and a
        // Space sent to the old widget would choose the bishop.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(Control<QRadioButton>("FormFarmType", qPrintable("RadioButton" + chosen))->isChecked());
        QCOMPARE(VisibleHouseholds(), QStringList{"Form" + chosen + "Household"});
    }

    void choosingARankShowsOnlyItsHousehold_data()
    {
        // The choices are clicked in order and only the last one's household may remain. The rows
        // with several choices show that each new rank hides the one before.
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bishop") << QStringList{"Bishop"} << "FormBishopHousehold";
        QTest::newRow("chief") << QStringList{"Chief"} << "FormChiefHousehold";
        QTest::newRow("bondi") << QStringList{"Bondi"} << "FormBondiHousehold";
        QTest::newRow("poor") << QStringList{"Poor"} << "FormPoorHousehold";
        QTest::newRow("chief, then bishop") << QStringList{"Chief", "Bishop"} << "FormBishopHousehold";
        QTest::newRow("all four in turn") << QStringList{"Bishop", "Chief", "Bondi", "Poor"} << "FormPoorHousehold";
    }
    void choosingARankShowsOnlyItsHousehold()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, shown);
        StartFarm();
        for (const QString& rank : choices)
            Choose(rank);
        QCOMPARE(VisibleHouseholds(), QStringList{shown});
        QVERIFY(Form("FormFarmType")->isVisible());
        // Choosing the bishop writes his starting date without any year having been played.
        if (shown == "FormBishopHousehold")
            QCOMPARE(BishopDate(), QString("The year is 1050"));
    }

    // The whole design box of a radio button takes the click, not only its
    // mark and caption: beside "Chief" and "Poor" most of the box is blank.
    void aClickAnywhereInTheBoxChooses_data()
    {
        QTest::addColumn<QString>("rank");
        QTest::addColumn<int>("x");
        // With a box 113 wide, 56 is its middle and 110 is two pixels short of the last one, 112.
        for (const char* rank : {"Bishop", "Chief", "Bondi", "Poor"}) {
            QTest::addRow("%s, middle", rank) << rank << 56;
            QTest::addRow("%s, right end", rank) << rank << 110;
        }
    }
    void aClickAnywhereInTheBoxChooses()
    {
        QFETCH(QString, rank);
        QFETCH(int, x);
        StartFarm();
        auto* button = Control<QRadioButton>("FormFarmType", qPrintable("RadioButton" + rank));
        // The size is checked first because the x values are worked out for it; in a narrower box
        // the click at 110 could fall outside.
        QCOMPARE(button->size(), QSize(113, 17));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(x, button->height() / 2));
        QVERIFY(button->isChecked());
        QCOMPARE(VisibleHouseholds(), QStringList{"Form" + rank + "Household"});
    }

    // With a rank already chosen, Down moves the choice along with the focus, unlike the case in
    // keysChooseFromTheStart where nothing is chosen yet.
    void arrowKeysChooseToo()
    {
        StartFarm();
        QVERIFY(QTest::qWaitForWindowActive(Form("FormFarmType")));
        Choose("Bishop");
        // Choosing the bishop brings up his household, which becomes the active window, so the
        // chooser has to be made active again before it can receive the key.
        Form("FormFarmType")->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form("FormFarmType")));
        QCOMPARE(QApplication::focusWidget(), Control<QRadioButton>("FormFarmType", "RadioButtonBishop"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(Control<QRadioButton>("FormFarmType", "RadioButtonChief")->isChecked());
        QCOMPARE(VisibleHouseholds(), QStringList{"FormChiefHousehold"});
    }

    // Choosing the rank already chosen runs nothing, so a household closed by
    // the player stays closed until another rank is chosen first.
    void closedHouseholdComesBackOnlyThroughAnotherRank()
    {
        StartFarm();
        Choose("Bondi");
        Form("FormBondiHousehold")->close();
        Choose("Bondi");
        QCOMPARE(VisibleHouseholds(), QStringList{});
        // Going to Poor unchecks Bondi, so the click that follows is a real change of choice and
        // shows the household again.
        Choose("Poor");
        Choose("Bondi");
        QCOMPARE(VisibleHouseholds(), QStringList{"FormBondiHousehold"});
    }

    // The date label and the year in the state run separately. Two years give 1051 and 1052;
    // choosing the bishop again puts the label back to 1050 while the state stays at 1052, so the
    // next year reads 1053.
    void bishopYearsAndTheRechoice()
    {
        StartFarm();
        Choose("Bishop");
        QStringList dates;
        NextYear();
        dates << BishopDate();
        NextYear();
        dates << BishopDate();
        Choose("Poor");
        Choose("Bishop");
        dates << BishopDate();
        NextYear();
        dates << BishopDate();
        QCOMPARE(dates, (QStringList{"The date is 1051", "The date is 1052", "The year is 1050", "The date is 1053"}));
        QCOMPARE(state->Bishop.Year, 1053);
        // The label keeps its design position and may only grow in width, since a fixed width
        // could cut the longer text short.
        const QLabel* date = Control<QLabel>("FormBishopHousehold", "LabelDate");
        QCOMPARE(date->pos(), QPoint(444, 488));
        QVERIFY(date->width() >= date->sizeHint().width()); // the whole text, grown with it
    }

    void otherHouseholdsDoNotMoveInTime_data() { OtherRanks_data(); }
    // Pressing the next year button in another rank's household must leave the bishop untouched as
    // well: his year, his first advance still to come, and a date label not yet written because he
    // was never chosen.
    void otherHouseholdsDoNotMoveInTime()
    {
        QFETCH(QString, rank);
        StartFarm();
        Choose(rank);
        const QString form = "Form" + rank + "Household";
        Click(Button(form, "ButtonDecisionNextYearGo"));
        // The capital in "Year" belongs to these three households; the bishop's label has "The
        // year is 1050".
        QCOMPARE(Text(form, "LabelDate"), QString("The Year is 1050"));
        QCOMPARE(state->Bishop.Year, 1050);
        QVERIFY(state->Bishop.FirstAdvance);
        QCOMPARE(BishopDate(), QString());
    }

    // Before the first year the window shows the herd but zero production. The first advance
    // brings in the scenario's figures, and the next press of the stock button shows them. The
    // yearly need is 121 x 4400 + 50 x 700 = 532400 + 35000 = 567400.
    void bishopStockShowsTheHerdAndTheCopiedScenario()
    {
        StartFarm();
        Choose("Bishop");
        BishopStock();
        QVERIFY(Form("FormBishopStock")->isVisible());
        QCOMPARE(BishopStockTexts(),
                 (QStringList{"121    Cattle", "50    Sheep and Goats", "0%", "0", "0", ""}));
        NextYear(); // the window keeps its texts until the button is pressed again
        QCOMPARE(Text("FormBishopStock", "LabelStockProductionFertilityAmount"), QString("0%"));
        BishopStock();
        QCOMPARE(BishopStockTexts(), (QStringList{"121    Cattle", "50    Sheep and Goats", "75%", "4400", "700",
                                                  "Your herd needs 567400 kg of fodder a year"}));
    }

    // The bishop keeps the figures from his first advance. A second start with 5000 for cattle
    // fodder changes the scenario, but his stock still reads 4400 and 567400; had the new value
    // reached him, the need would be 121 x 5000 + 35000 = 640000.
    void laterStartDoesNotReachTheBishop()
    {
        StartFarm();
        Choose("Bishop");
        NextYear();
        // The map stays open during play, so the input window can be reached from it a second
        // time. The date going on to 1052 shows that this start does not restart his years.
        Click(Control<PressableLabel>("CountryForm", "Image1"));
        Control<QLineEdit>("FormInput", "EditInputCattleFodder")->setText("5000");
        Control<QLineEdit>("FormInput", "EditInputStockFertilityRate")->setText("90");
        Click(Button("FormInput", "ButtonInputStart"));
        QCOMPARE(state->Scenario.CattleFodder, 5000);
        NextYear();
        BishopStock();
        QCOMPARE(BishopStockTexts(), (QStringList{"121    Cattle", "50    Sheep and Goats", "75%", "4400", "700",
                                                  "Your herd needs 567400 kg of fodder a year"}));
        QCOMPARE(BishopDate(), QString("The date is 1052"));
    }

    void householdButtonsOpenTheRanksWindows_data()
    {
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");
        // The loop variable is a QString rather than a const char* so that "Form" + rank + "Stock"
        // joins strings. Four ranks with three buttons give twelve rows, and the community window
        // is the same one for all ranks.
        for (const QString rank : {"Bishop", "Chief", "Bondi", "Poor"}) {
            QTest::addRow("%s stock", qPrintable(rank)) << rank << "ButtonStockDetails" << "Form" + rank + "Stock";
            // "ButtonStockGo" is "View Your Land".
            QTest::addRow("%s land", qPrintable(rank)) << rank << "ButtonStockGo" << "Form" + rank + "Land";
            QTest::addRow("%s community", qPrintable(rank)) << rank << "ButtonDistrictGo" << "FormCommunity";
        }
    }
    void householdButtonsOpenTheRanksWindows()
    {
        QFETCH(QString, rank);
        QFETCH(QString, button);
        QFETCH(QString, opened);
        StartFarm();
        Choose(rank);
        const QString household = "Form" + rank + "Household";
        Click(Button(household, qPrintable(button)));
        // The whole set of windows is compared, so a stray extra window fails too. It is sorted to
        // match the order in which VisibleWindows gives the names.
        QStringList expected{"CountryForm", "FormFarmType", household, opened};
        expected.sort();
        QCOMPARE(VisibleWindows(), expected);
    }

    void buttonsWithoutActionDoNothing_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* button : {"ButtonHouseholdInfo", "ButtonDecision", "ButtonDecisionCatch",
                                   "BitBtnDecisionCullHelp", "BitBtnDecisionHelpCatch"})
            QTest::newRow(button) << button;
    }
    void buttonsWithoutActionDoNothing()
    {
        QFETCH(QString, button);
        StartFarm();
        Choose("Bishop");
        // The windows are noted before the click and compared after it, so the test does not
        // depend on which ones happen to be open.
        const QStringList shown = VisibleWindows();
        Click(Button("FormBishopHousehold", qPrintable(button)));
        QCOMPARE(VisibleWindows(), shown);
        QCOMPARE(BishopDate(), QString("The year is 1050"));
        QCOMPARE(state->Bishop.Year, 1050);
    }

    void landShowsTheRanksHoldings_data()
    {
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QRect>("box");
        // Three ranks share this box; the poor farm's starts 16 pixels lower and is 8 shorter. In
        // every row the four shares add up to 100%, and the leading spaces in texts such as " 10%"
        // are part of the label and compared exactly.
        const QRect box(496, 24, 249, 177);
        QTest::newRow("bishop") << "Bishop" << QStringList{"800 hectares of land, of which", "40%", "50%", "10%", "0%"} << box;
        QTest::newRow("chief") << "Chief" << QStringList{"400 hectares of land, of which", " 10%", "35%", "50%", "5%"} << box;
        QTest::newRow("bondi") << "Bondi" << QStringList{"155 hectares of land, of which", " 5%", "30%", "50%", "15%"} << box;
        QTest::newRow("poor") << "Poor" << QStringList{"125 hectares of land, of which", " 0%", "5%", "50%", "45%"}
                              << QRect(496, 40, 249, 169);
    }
    void landShowsTheRanksHoldings()
    {
        QFETCH(QString, rank);
        QFETCH(QStringList, texts);
        QFETCH(QRect, box);
        StartFarm();
        Choose(rank);
        Click(Button("Form" + rank + "Household", "ButtonStockGo")); // "View Your Land"
        const QString land = "Form" + rank + "Land";
        QStringList shown;
        // The labels are read in the order of the texts column: total area first, then the four
        // shares.
        for (const char* label : {"LabelLandArea", "LabelLandInfieldArea", "LabelLandOutfieldArea",
                                  "LabelLandOutfield2Area", "LabelLandOutfield3Area"})
            shown << Text(land, label);
        QCOMPARE(shown, texts);
        QCOMPARE(Control<QGroupBox>(land, "GroupBoxLand")->geometry(), box);
    }

    void otherStockWindowsNeverChange_data() { OtherRanks_data(); }
    void otherStockWindowsNeverChange()
    {
        QFETCH(QString, rank);
        // The three values differ from the 60-free defaults on purpose of contrast: 5000, 800 and
        // 60 against the 4400, 700 and 75% still expected below. Advancing the bishop first shows
        // that his taking up the scenario does not reach the other ranks' windows either.
        StartFarm({{"EditInputCattleFodder", "5000"}, {"EditInputCaprineFodder", "800"},
                   {"EditInputStockFertilityRate", "60"}});
        Choose("Bishop");
        NextYear();
        Choose(rank);
        Click(Button("Form" + rank + "Household", "ButtonStockDetails"));
        const QString stock = "Form" + rank + "Stock";
        QStringList shown;
        for (const char* label : {"LabelStockBoxCattleNumbers", "LabelStockBoxCaprineNumbers",
                                  "LabelStockProductionFertilityAmount", "LabelStockProductionCattleFodderAmount",
                                  "LabelStockProductionCaprineFodderAmount"})
            shown << Text(stock, label);
        QCOMPARE(shown, (QStringList{"", "", "75%", "4400", "700"}));
    }

    void closedWindowsKeepWhatTheyHold()
    {
        StartFarm();
        Choose("Bishop");
        // The field accepts any text, not just numbers. The words must outlast a new year, the
        // closing of the window and a change of rank, so closing may not discard the controls and
        // choosing a rank may not clear them.
        QTest::keyClicks(Control<QLineEdit>("FormBishopHousehold", "EditCowCull"), "a dozen, or so");
        NextYear();
        Form("FormBishopHousehold")->close();
        QCOMPARE(VisibleHouseholds(), QStringList{});
        Choose("Chief");
        Choose("Bishop");
        QCOMPARE(Control<QLineEdit>("FormBishopHousehold", "EditCowCull")->text(), QString("a dozen, or so"));
    }

    // A window that holds nothing else to answer leaves with Escape as with
    // its close box (Alt+F4 alike); the household it was opened from is the
    // active window again, not the chooser.
    void leavingAWindowActivatesTheOneBelow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("escape"); // else closed
        // Three windows, each left in two ways, make six rows.
        for (bool escape : {true, false}) {
            const char* how = escape ? "Escape" : "closed";
            QTest::addRow("stock, %s", how) << "ButtonStockDetails" << "FormBishopStock" << escape;
            QTest::addRow("land, %s", how) << "ButtonStockGo" << "FormBishopLand" << escape; // "View Your Land"
            QTest::addRow("community, %s", how) << "ButtonDistrictGo" << "FormCommunity" << escape;
        }
    }
    void leavingAWindowActivatesTheOneBelow()
    {
        QFETCH(QString, button);
        QFETCH(QString, opened);
        QFETCH(bool, escape);
        StartFarm();
        Choose("Bishop");
        // The household must have been active before the next window opens, since that is what
        // makes it the one to return to.
        QVERIFY(QTest::qWaitForWindowActive(Form("FormBishopHousehold")));
        Click(Button("FormBishopHousehold", qPrintable(button)));
        havlo::TForm* window = Form(opened);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // A window without a focused control has no focus widget, so the key then goes to the
        // window itself.
        if (escape)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
        else
            window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Form("FormBishopHousehold")));
    }

    // Escape closes as it comes up, and only where it went down: the household
    // becomes active once the key is up.
    void escapeClosesAsItComesUp()
    {
        StartFarm();
        Choose("Bishop");
        BishopStock();
        havlo::TForm* stock = Form("FormBishopStock");
        QVERIFY(QTest::qWaitForWindowActive(stock));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : stock;
        // A release with no press before it stands for a key that went down in another window; it
        // must not close this one. Then the press alone changes nothing, and only the release that
        // follows it closes the window.
        QTest::keyRelease(focus, Qt::Key_Escape);
        QVERIFY(stock->isVisible());
        QTest::keyPress(focus, Qt::Key_Escape);
        QVERIFY(stock->isVisible());
        QTest::keyRelease(focus, Qt::Key_Escape);
        QVERIFY(!stock->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Form("FormBishopHousehold")));
    }

    // The window that comes up is the one the player was in last of those
    // that show, not the one opened last; Escape leaves a household be.
    void theWindowLastActiveComesUp()
    {
        StartFarm();
        Choose("Chief");
        havlo::TForm* household = Form("FormChiefHousehold");
        QVERIFY(QTest::qWaitForWindowActive(household));
        Click(Button("FormChiefHousehold", "ButtonStockDetails"));
        Click(Button("FormChiefHousehold", "ButtonStockGo")); // "View Your Land"
        QVERIFY(QTest::qWaitForWindowActive(Form("FormChiefLand")));
        // The windows are made active in the order stock, household after the land window was
        // opened last. When the household closes, stock must come up: it was active more recently
        // than land.
        Form("FormChiefStock")->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form("FormChiefStock")));
        household->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(household));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(household->isVisible());
        household->close();
        QVERIFY(QTest::qWaitForWindowActive(Form("FormChiefStock")));
    }

    void householdOpensWithFocusOnTheCommunityButton()
    {
        StartFarm();
        Choose("Chief");
        QVERIFY(QTest::qWaitForWindowActive(Form("FormChiefHousehold")));
        // The community button is also the first stop in the tab order that the next test walks
        // through.
        QCOMPARE(QApplication::focusWidget(), Button("FormChiefHousehold", "ButtonDistrictGo"));
    }

    // The design's tab order: the household box holds no stop, the decisions
    // box its own in its place, the help buttons last within it.
    void householdTabFollowsTheDesignOrder()
    {
        StartFarm();
        Choose("Bondi");
        QVERIFY(QTest::qWaitForWindowActive(Form("FormBondiHousehold")));
        // Thirteen steps from the first stop give fourteen names, the last being the first again,
        // which shows that the chain closes with no further stop. A control added to the tab order
        // needs a higher count here as well as its name in the list.
        const QStringList order = TabChain(13);
        // "ButtonStockGo" is "View Your Land".
        QCOMPARE(order, (QStringList{"ButtonDistrictGo", "ButtonStockGo", "ButtonHouseholdInfo", "ButtonStockDetails",
                                     "EditCowCull", "EditCaprineCull", "ButtonDecision", "ButtonDecisionNextYearGo",
                                     "EditDecisionBoxSeals", "EditDecisionCaribou", "ButtonDecisionCatch",
                                     "BitBtnDecisionCullHelp", "BitBtnDecisionHelpCatch", "ButtonDistrictGo"}));
    }
};

// Makes the QApplication and runs the private slots. The moc file is included below because a
// class with Q_OBJECT defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(GameTest)
#include "GameTest.moc"
