// The window builder on a small layout of its own, and the design's rules
// over the seventeen windows: texts whole, in the game's faces, none over
// another.
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QPixmap>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QRegularExpression>
#include <QRadioButton>
#include <QRawFont>
#include <QScrollArea>
#include <QStyle>
#include <QTranslator>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Failure.h"
#include "Inputs.h"
#include "FarmType.h"
#include "Scenario.h"

#include "Appearance.h"
#include "BishopHousehold.h"
#include "FarmBishop.h"
#include "Layout.h"
#include "Controls.h"
#include "ScreenFixture.h"
#include "StockBishop.h"

using havlo::ControlKind;
using havlo::ControlList;
using havlo::ControlSpec;
using havlo::FormSpec;
using havlo::TForm;

Q_DECLARE_METATYPE(havlo::ControlList)

namespace {

// The least room between two texts on one line, and between a text and a button.
constexpr int TextGap = 3;

// One control of every kind; a group box holding two, with tab orders given
// out of order; a control without a name; a unit after its amount.
ControlList FixtureControls()
{
    using enum ControlKind;
    return {
        {.name = "Radio", .kind = RadioButton, .place = {220, 100}, .size = {80, 17}, .text = "Pick", .tabOrder = 0},
        {.name = "Box", .kind = GroupBox, .place = {10, 10}, .size = {200, 150}, .text = "Box", .tabOrder = 1},
        {.name = "BoxEdit", .kind = Edit, .parent = "Box", .place = {8, 20}, .size = {50, 24}, .tabOrder = 1,
         .maxLength = 3, .accessibleName = "Three characters"},
        {.name = "BoxButton", .kind = Button, .parent = "Box", .place = {8, 50}, .size = {60, 25}, .text = "Go",
         .tabOrder = 0},
        {.name = "Plain", .kind = Label, .place = {220, 10}, .text = "Sizes itself"},
        {.name = "Fixed", .kind = FixedLabel, .place = {220, 40}, .size = {30, 16}, .text = "Keeps its box"},
        {.name = "Centred", .kind = CentredLabel, .place = {220, 70}, .size = {20, 16}, .text = "Wider than its box"},
        {.name = "Press", .kind = PressLabel, .place = {300, 60}, .size = {40, 20}, .text = "On", .tabOrder = 2},
        {.name = "Picture", .kind = Picture, .place = {350, 10}, .size = {40, 40}},
        {.name = "PressPicture", .kind = PressPicture, .place = {350, 90}, .size = {20, 20},
         .picture = ":/havlo/pictures/map.png"},
        {.kind = Label, .place = {350, 130}, .text = "bears no name"},
        {.name = "Amount", .kind = Label, .place = {220, 130}, .text = "12"},
        {.name = "Unit", .kind = Label, .place = {250, 130}, .text = "kg", .follows = "Amount"},
    };
}

const FormSpec FixtureFrame{.name = "Fixture", .caption = "Fixture", .place = {40, 30}, .size = {500, 300}};

} // namespace

class LayoutTest : public ScreenFixture {
    Q_OBJECT

    static std::unique_ptr<TForm> Fixture(const FormSpec& frame = FixtureFrame, ControlList controls = FixtureControls())
    {
        auto form = std::make_unique<TForm>(frame, std::move(controls));
        form->EnsureBuilt();
        return form;
    }

    // Rows of every window in `language` ("" for English), named by the
    // window and, in another language, by the language first.
    static void AddWindowRows(const char* language)
    {
        for (const QString& name : WindowNames()) {
            if (*language)
                QTest::addRow("%s %s", language, qPrintable(name)) << name << QString(language);
            else
                QTest::newRow(qPrintable(name)) << name << QString();
        }
    }
    static void WindowColumns()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
    }
    // Every window in English and in each language the game speaks.
    static void AllWindowsInEveryLanguage_data()
    {
        WindowColumns();
        AddWindowRows("");
        for (const char* language : havlo::Translations)
            AddWindowRows(language);
    }
    static QStringList WindowNames()
    {
        havlo::GameState state;
        const havlo::WindowSet windows(state);
        QStringList names;
        for (const TForm* form : Windows())
            names << form->objectName();
        return names;
    }

    // Where a window's controls stand: the content of its scroll area.
    static QWidget& Canvas(const TForm& form) { return *form.findChild<QScrollArea*>()->widget(); }

    // The texts of play: a year on from the default scenario, and the
    // bishop's stock as it then stands.
    void WritePlayedTexts()
    {
        havlo::ReadScenario(state->Scenario, havlo::ApplyDefaults());
        windows->FormBishopHousehold->ButtonDecisionNextYearGoClick();
        windows->FormBishopHousehold->ButtonStockDetailsClick();
    }

    // The window of the test row in the row's language, its controls made,
    // with the texts of play written.
    TForm* PlayedWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        StartGameIn(language);
        WritePlayedTexts();
        TForm* form = Form(window);
        form->EnsureBuilt();
        return form;
    }

    // The text a control shows: a label's, a button's, a group box's title.
    static QString TextOf(const QWidget& widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            return label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            return button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
            return box->title();
        return {};
    }

    // Every text that a window shows or tells a screen reader, in the order
    // its controls are made.
    static QStringList ShownTexts(TForm& form)
    {
        form.EnsureBuilt();
        QStringList texts{form.windowTitle(), form.accessibleName()};
        for (const QWidget* widget : Canvas(form).findChildren<QWidget*>()) {
            if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
                qobject_cast<const QGroupBox*>(widget))
                texts << TextOf(*widget);
            texts << widget->accessibleName();
        }
        return texts;
    }

private slots:
    // ---- The builder ------------------------------------------------------

    void eachKindMakesItsWidgetInItsPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("geometry"); // null where the text decides the size
        QTest::addColumn<QString>("parent");   // empty for the window's own canvas
        QTest::newRow("group box") << "Box" << "QGroupBox" << QRect(10, 10, 200, 150) << "";
        QTest::newRow("edit in the box") << "BoxEdit" << "havlo::OneLineEdit" << QRect(8, 20, 50, 24) << "Box";
        QTest::newRow("button in the box") << "BoxButton" << "QPushButton" << QRect(8, 50, 60, 25) << "Box";
        QTest::newRow("radio button") << "Radio" << "QRadioButton" << QRect(220, 100, 80, 17) << "";
        QTest::newRow("label sizing itself") << "Plain" << "QLabel" << QRect() << "";
        QTest::newRow("fixed label") << "Fixed" << "QLabel" << QRect(220, 40, 30, 16) << "";
        QTest::newRow("centred label") << "Centred" << "QLabel" << QRect() << "";
        QTest::newRow("pressable label") << "Press" << "havlo::PressableLabel" << QRect(300, 60, 40, 20) << "";
        QTest::newRow("picture") << "Picture" << "QLabel" << QRect(350, 10, 40, 40) << "";
        QTest::newRow("pressable picture") << "PressPicture" << "havlo::PressableLabel" << QRect(350, 90, 20, 20)
                                           << "";
    }
    void eachKindMakesItsWidgetInItsPlace()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, geometry);
        QFETCH(QString, parent);
        const auto form = Fixture();
        const auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->metaObject()->className(), className);
        if (!geometry.isNull())
            QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->parentWidget(), parent.isEmpty() ? &Canvas(*form) : form->findChild<QWidget*>(parent));
    }

    void labelsSizeThemselvesOrGrowAboutTheirCentre()
    {
        const auto form = Fixture();
        auto& plain = form->Control<QLabel>("Plain");
        QCOMPARE(plain.pos(), QPoint(220, 10));
        QCOMPARE(plain.size(), plain.sizeHint());
        havlo::WriteLabel(plain, "A much longer text than before");
        QCOMPARE(plain.pos(), QPoint(220, 10));
        QCOMPARE(plain.size(), plain.sizeHint());

        auto& fixed = form->Control<QLabel>("Fixed");
        havlo::WriteLabel(fixed, "Another text");
        QCOMPARE(fixed.geometry(), QRect(220, 40, 30, 16));

        const auto& centred = form->Control<QLabel>("Centred");
        QVERIFY(centred.width() > 20);
        QCOMPARE(centred.width(), centred.sizeHint().width());
        // The centre stays (twice the left plus the width), but for the half
        // pixel of a growth by an odd width, which goes to the right.
        QCOMPARE(2 * centred.x() + centred.width(), 2 * 220 + 20 + (centred.width() - 20) % 2);
        QCOMPARE(centred.y(), 70);
    }

    // A unit keeps its place while its amount leaves room, moves right as
    // the amount grows, and comes back when it shrinks.
    void unitsStandClearOfTheirAmount()
    {
        const auto form = Fixture();
        auto& amount = form->Control<QLabel>("Amount");
        const auto& unit = form->Control<QLabel>("Unit");
        QCOMPARE(unit.pos(), QPoint(250, 130));
        havlo::WriteLabel(amount, "-2147483648");
        QVERIFY(unit.x() > 250);
        QCOMPARE(unit.x(), amount.x() + amount.sizeHint().width() + havlo::UnitGap);
        QCOMPARE(unit.y(), 130);
        havlo::WriteLabel(amount, "3");
        QCOMPARE(unit.pos(), QPoint(250, 130));
    }

    void editsTakeTheirLimitAndName()
    {
        const auto form = Fixture();
        auto& edit = form->Control<QLineEdit>("BoxEdit");
        QTest::keyClicks(&edit, "1234");
        QCOMPARE(edit.text(), QString("123"));
        QGuiApplication::clipboard()->setText("4567"); // would not fit even over the whole text: refused, not cut
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QString("123"));
        QCOMPARE(edit.accessibleName(), QString("Three characters"));
        QCOMPARE(form->Control<QLabel>("Picture").frameShape(), QFrame::StyledPanel); // an empty picture keeps its place
    }

    // The window's own stops by tab order, a group box's controls in its place.
    void tabFollowsTheTabOrders()
    {
        const auto form = Fixture();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Control<QRadioButton>("Radio").setFocus();
        const QStringList order = TabChain(5);
        // A pressable picture takes the keyboard as well, after the ordered stops.
        QCOMPARE(order, (QStringList{"Radio", "BoxButton", "BoxEdit", "Press", "PressPicture", "Radio"}));
    }

    void layoutFaultsAreTold_data()
    {
        using enum ControlKind;
        QTest::addColumn<ControlList>("controls");
        QTest::addColumn<QString>("told");
        QTest::newRow("unknown parent") << ControlList{{.name = "Orphan", .parent = "Nowhere", .text = "?"}}
                                        << "control Orphan names no earlier control as its parent: Nowhere";
        QTest::newRow("parent after child") << ControlList{{.name = "Early", .parent = "Late"},
                                                           {.name = "Late", .kind = GroupBox}}
                                            << "control Early names no earlier control as its parent: Late";
        QTest::newRow("duplicate name") << ControlList{{.name = "Twice", .text = "1"},
                                                       {.name = "Twice", .kind = Button, .text = "2"}}
                                        << "two controls are named Twice";
        QTest::newRow("unit after nothing") << ControlList{{.name = "Unit", .text = "kg", .follows = "Nowhere"}}
                                            << "control Unit follows no label beside it: Nowhere";
        QTest::newRow("unit after another box's amount")
            << ControlList{{.name = "Box", .kind = GroupBox},
                           {.name = "Amount", .parent = "Box", .text = "1"},
                           {.name = "Unit", .text = "kg", .follows = "Amount"}}
            << "control Unit follows no label beside it: Amount";
    }
    void layoutFaultsAreTold()
    {
        QFETCH(ControlList, controls);
        QFETCH(QString, told);
        TForm form(FixtureFrame, controls);
        try {
            form.EnsureBuilt();
            QFAIL("no failure");
        } catch (const std::logic_error& failure) {
            QCOMPARE(QString(failure.what()), "layout of Fixture: " + told);
        }
    }

    // A mistyped name or a control of another class is a fault to hear of,
    // not a null to run into.
    void controlLookUpIsLoud_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("asButton"); // else as a label
        QTest::addColumn<QString>("told");  // empty when it is found
        QTest::newRow("found") << QByteArray("Plain") << false << "";
        QTest::newRow("missing") << QByteArray("Plian") << false << "Fixture has no control Plian";
        QTest::newRow("other class") << QByteArray("Plain") << true << "Fixture.Plain is a QLabel, not a QPushButton";
    }
    void controlLookUpIsLoud()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, asButton);
        QFETCH(QString, told);
        TForm form(FixtureFrame, FixtureControls()); // built by the look-up itself
        try {
            const QWidget& found = asButton ? static_cast<QWidget&>(form.Control<QPushButton>(name))
                                            : form.Control<QLabel>(name);
            QVERIFY(told.isEmpty());
            QCOMPARE(found.objectName(), QString(name));
        } catch (const std::logic_error& failure) {
            QCOMPARE(QString(failure.what()), told);
        }
    }

    // The design's size is the outer frame's or the client area's, in the
    // frame the platform gives the window.
    void formsTakeTheirFrame_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("clientSize");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<Qt::WindowFlags>("buttons"); // every frame has a close button, so the player can close it
        const Qt::WindowFlags all = Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        QTest::newRow("sizeable, outer size") << int(havlo::Border::Sizeable) << false << false << all;
        QTest::newRow("fixed, client size, centred") << int(havlo::Border::Fixed) << true << true << all;
        QTest::newRow("dialog, client size") << int(havlo::Border::Dialog) << true << false
                                             << Qt::WindowFlags(Qt::WindowCloseButtonHint);
    }
    void formsTakeTheirFrame()
    {
        QFETCH(int, border);
        QFETCH(bool, clientSize);
        QFETCH(bool, centred);
        QFETCH(Qt::WindowFlags, buttons);
        FormSpec frame = FixtureFrame;
        frame.border = havlo::Border(border);
        frame.clientSize = clientSize;
        frame.centred = centred;
        frame.accessibleName = "A fixture";
        TForm form(frame, {});
        QCOMPARE(form.windowTitle(), QString("Fixture"));
        QCOMPARE(form.accessibleName(), QString("A fixture"));
        QCOMPARE(form.font().pixelSize(), 13);
        QCOMPARE(form.windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint), buttons);
        // An ordinary window, which a window manager keeps above no other:
        // a dialog without a parent would belong to the whole program.
        QCOMPARE(form.windowType(), Qt::Window);
        form.show();
        QVERIFY(form.frameGeometry().top() < form.geometry().top()); // framed
        QCOMPARE(clientSize ? form.size() : form.frameGeometry().size(), QSize(500, 300));
        QCOMPARE(form.minimumSize() == form.maximumSize(), frame.border != havlo::Border::Sizeable);
        if (!centred)
            QCOMPARE(form.frameGeometry().topLeft(), QPoint(40, 30));
    }

    // ---- The design's rules over the seventeen windows --------------------

    void windowsHaveNamesForTheReader_data() { AllWindowsInEveryLanguage_data(); }
    void windowsHaveNamesForTheReader()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        StartGameIn(language);
        TForm* form = Form(window);
        QVERIFY(!form->accessibleName().isEmpty());
        if (!form->windowTitle().isEmpty())
            QCOMPARE(form->accessibleName(), form->windowTitle());
        form->EnsureBuilt();
        for (const QLineEdit* edit : form->findChildren<QLineEdit*>())
            QVERIFY2(!edit->accessibleName().isEmpty(), qPrintable(window + "." + edit->objectName()));
    }

    // Texts in the faces the game ships, not whatever the machine substitutes,
    // in every language: each letter drawn by the face itself, since Qt takes
    // a letter that the face lacks from another face, and the title in
    // Klaudia must not mix faces.
    void textsUseTheShippedFaces_data() { AllWindowsInEveryLanguage_data(); }
    void textsUseTheShippedFaces()
    {
        TForm* form = PlayedWindow();
        QCOMPARE(form->font().pixelSize(), 13);
        for (const QWidget* widget : form->findChildren<QWidget*>()) {
            const bool title = widget->font().pixelSize() == 40;
            const auto* label = qobject_cast<const QLabel*>(widget);
            const bool drawsText = widget->inherits("QLabel") || widget->inherits("QAbstractButton") ||
                                   widget->inherits("QGroupBox") || widget->inherits("QLineEdit");
            if (!drawsText || (label && !label->pixmap().isNull()))
                continue; // a scroll bar, a canvas, a picture
            QCOMPARE(QFontInfo(widget->font()).family(), QString(title ? "Klaudia" : "Liberation Sans"));
            const QRawFont face = QRawFont::fromFont(widget->font());
            for (const char32_t letter : TextOf(*widget).toUcs4())
                QVERIFY2(face.supportsCharacter(letter),
                         qPrintable(QStringLiteral("%1 in %2 has no '%3'")
                                        .arg(widget->objectName(), face.familyName(),
                                             QString::fromUcs4(&letter, 1))));
        }
    }

    // Every text whole inside its window or box, no two controls over each
    // other but for the pictures that carry labels by design, every label's
    // text within the width the design gives it (but a percentage, a figure
    // that grows by the space a language sets before its sign), texts on one
    // line and texts beside buttons TextGap apart, each unit clear of its amount.
    void textsFitAndStandApart_data() { AllWindowsInEveryLanguage_data(); }
    void textsFitAndStandApart()
    {
        TForm* form = PlayedWindow();
        CheckTextsStandApart(*form);
        if (QTest::currentTestFailed())
            return;
        for (const ControlSpec& spec : form->Controls()) {
            const auto* label = *spec.name ? form->findChild<QLabel*>(spec.name) : nullptr;
            if (spec.size.width > 0 && spec.look != havlo::Look::Title && !spec.percent && label &&
                label->pixmap().isNull())
                QVERIFY2(label->sizeHint().width() <= spec.size.width,
                         qPrintable(QString("%1 is %2 px wide, its room %3 px")
                                        .arg(spec.name)
                                        .arg(label->sizeHint().width())
                                        .arg(spec.size.width)));
        }
        CheckUnitsFollow(*form);
    }

    // The longest numbers the bishop's stock texts can show, in the core's own
    // wording: each text whole and clear of its neighbours, each unit clear
    // of its amount.
    void longestFiguresStandApart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const char* language : havlo::Translations)
            QTest::newRow(language) << QString(language);
    }
    void longestFiguresStandApart()
    {
        QFETCH(QString, language);
        StartGameIn(language);
        havlo::BishopHousehold household{.FirstAdvance = false};
        constexpr std::int32_t Least = std::numeric_limits<std::int32_t>::min();
        household.Working.StockFertilityRate = household.Working.CattleFodder = household.Working.CaprineFodder = Least;
        const havlo::FodderRequirement fodder{.Cattle = household.Cattle, .CattleFodder = Least,
                                              .Caprines = household.Caprines, .CaprineFodder = Least};
        windows->FormBishopStock->WriteStock(havlo::BishopStockTexts(household), havlo::HerdFodderNeed(household, fodder));
        TForm& form = *windows->FormBishopStock;
        for (const char* amount : {"LabelStockProductionFertilityAmount", "LabelStockProductionCattleFodderAmount",
                                   "LabelStockProductionCaprineFodderAmount"})
            QVERIFY(form.Control<QLabel>(amount).text().startsWith("-2147483648"));
        CheckTextsStandApart(form);
        if (QTest::currentTestFailed())
            return;
        CheckUnitsFollow(form);
    }

    // ---- The players' languages -------------------------------------------

    // In another language no text is the English one, but for names and
    // figures: every text a window shows or tells a screen reader, the texts
    // of play among them, is compared with the same window's in English.
    void noEnglishIsLeft_data()
    {
        WindowColumns();
        for (const char* language : havlo::Translations)
            AddWindowRows(language);
    }
    void noEnglishIsLeft()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        WritePlayedTexts();
        const QStringList english = ShownTexts(*Form(window));
        StartGameIn(language);
        WritePlayedTexts();
        const QStringList shown = ShownTexts(*Form(window));
        QCOMPARE(shown.size(), english.size());
        static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
        const QStringList names{QStringLiteral("HAVLO")};
        for (qsizetype i = 0; i < shown.size(); ++i)
            QVERIFY2(shown[i] != english[i] || !english[i].contains(word) || names.contains(english[i]),
                     qPrintable(QStringLiteral("\"%1\" is left in English").arg(shown[i])));
    }

    // The texts that the code writes in play, the message boxes' among them,
    // Qt's own words on a message box's button and in a text box's menu, and
    // the key variables' defaults.
    void playedTextsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English") << QString() << QStringList{"The year is 1050", "The date is 1051", "121    Cattle",
            "50    Sheep and Goats", "Your herd needs 567400 kg of fodder a year", "Error",
            "Please fill all the boxes with numbers!", "OK", "Floating point overflow.", "&Undo",
            "&Redo", "Ctrl+Shift+Z"};
        QTest::newRow("da") << QString("da") << QStringList{"Året er 1050", "Vi skriver år 1051", "121    Kvæg",
            "50    Får og geder", "Din besætning behøver 567400 kg foder om året", "Fejl",
            "Udfyld alle felterne med tal! Brug punktum i decimaltal, fx 1.5.", "OK",
            "Et tal blev for stort til udregningen.", "&Fortryd", "&Omgør", "Ctrl+Skift+Z"};
        QTest::newRow("nb") << QString("nb") << QStringList{"Året er 1050", "Vi skriver år 1051", "121    Storfe",
            "50    Sau og geit", "Buskapen din trenger 567400 kg fôr i året", "Feil",
            "Fyll ut alle feltene med tall! Bruk punktum i desimaltall, f.eks. 1.5.", "OK",
            "Et tall ble for stort for utregningen.", "&Angre", "&Gjør om", "Ctrl+Skift+Z"};
        QTest::newRow("is") << QString("is") << QStringList{"Árið er 1050", "Nú er árið 1051", "121    Naut",
            "50    Sauðfé og geitfé", "Hjörðin þín þarf 567400 kg fóðurs á ári", "Villa",
            "Fylltu alla reitina með tölum! Notaðu punkt í tugabrotum, t.d. 1.5.", "Í lagi",
            "Tala varð of stór fyrir útreikninginn.", "&Afturkalla", "&Endurgera", "Ctrl+Shift+Z"};
        QTest::newRow("sv") << QString("sv") << QStringList{"Året är 1050", "Vi skriver år 1051", "121    Nöt",
            "50    Får och getter", "Din boskap behöver 567400 kg foder om året", "Fel",
            "Fyll i alla fälten med tal! Använd punkt i decimaltal, t.ex. 1.5.", "OK",
            "Ett tal blev för stort för beräkningen.", "&Ångra", "&Gör om", "Ctrl+Skift+Z"};
    }
    void playedTextsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        StartGameIn(language);
        QCOMPARE(havlo::LanguageInUse(), language);
        QStringList shown;
        windows->FormFarmType->RadioButtonBishopClick();
        shown << windows->FormBishopHousehold->Control<QLabel>("LabelDate").text();
        WritePlayedTexts();
        shown << windows->FormBishopHousehold->Control<QLabel>("LabelDate").text();
        for (const char* label : {"LabelStockBoxCattle", "LabelStockBoxCaprine", "LabelStockProductionHerdFodder"})
            shown << windows->FormBishopStock->Control<QLabel>(label).text();
        windows->FormInput->EnsureBuilt();
        const Box refused = AnswerBox([this] { windows->FormInput->ButtonInputStartClick(); }); // every box empty
        const Box failure = AnswerBox([] { havlo::RunHandler([] { throw std::overflow_error("Floating point overflow"); }); });
        shown << refused.title << refused.text << refused.defaultButton << failure.text;
        const std::unique_ptr<QMenu> menu(windows->FormInput->Control<QLineEdit>("EditInputCattleFodder").createStandardContextMenu());
        for (const int entry : {0, 1})
            shown << menu->actions().at(entry)->text().section(u'\t', 0, 0);
        // The menu names each entry's keys as the language's keyboards do; which keys the
        // platform gives Redo differs, so the names are read from one sequence with all three.
        shown << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toString(QKeySequence::NativeText);
        QCOMPARE(shown, expected);
        // The key variables keep their decimal point in every language.
        windows->FormInput->ButtonDefaultValuesClick();
        QCOMPARE(windows->FormInput->Control<QLineEdit>("EditInputHouseholdFloor").text(), QString("1.5"));
    }

    // The error is heard as it is read: its abbreviation in words, the text
    // on screen as it stands.
    void theErrorIsHeardInWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("English") << QString() << "Please fill all the boxes with numbers!"
                                 << "Please fill all the boxes with numbers!";
        QTest::newRow("da") << QString("da") << "Udfyld alle felterne med tal! Brug punktum i decimaltal, fx 1.5."
                            << "Udfyld alle felterne med tal! Brug punktum i decimaltal, for eksempel 1.5.";
        QTest::newRow("nb") << QString("nb") << "Fyll ut alle feltene med tall! Bruk punktum i desimaltall, f.eks. 1.5."
                            << "Fyll ut alle feltene med tall! Bruk punktum i desimaltall, for eksempel 1.5.";
        QTest::newRow("is") << QString("is") << "Fylltu alla reitina með tölum! Notaðu punkt í tugabrotum, t.d. 1.5."
                            << "Fylltu alla reitina með tölum! Notaðu punkt í tugabrotum, til dæmis 1.5.";
        QTest::newRow("sv") << QString("sv") << "Fyll i alla fälten med tal! Använd punkt i decimaltal, t.ex. 1.5."
                            << "Fyll i alla fälten med tal! Använd punkt i decimaltal, till exempel 1.5.";
    }
    void theErrorIsHeardInWords()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        StartGameIn(language);
        windows->FormInput->EnsureBuilt();
        const Box refused = AnswerBox([this] { windows->FormInput->ButtonInputStartClick(); }); // every box empty
        QVERIFY(refused.shown);
        QCOMPARE(refused.text, shown);
        QCOMPARE(refused.spoken, spoken);
        // A failure has no spoken form of its own: it is heard as it shows.
        const Box failure = AnswerBox([] { havlo::RunHandler([] { throw std::overflow_error("Floating point overflow"); }); });
        QCOMPARE(failure.spoken, failure.text);
    }

    // Every percentage of the windows written alike, as the language writes
    // one: the stock windows' fertility, the bishop's from play (none
    // before), the land windows' shares and the community's levels; a share
    // set in by a blank keeps it where no space stands before the sign.
    void percentagesAsTheLanguageWritesThem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sign");  // what follows the figure
        QTest::addColumn<QString>("setIn"); // the chief's infield, set in by the design
        const QString spaced = QStringLiteral("\u00a0%");
        QTest::newRow("English") << QString() << "%" << " 10%";
        QTest::newRow("da") << QString("da") << spaced << "10" + spaced;
        QTest::newRow("nb") << QString("nb") << spaced << "10" + spaced;
        QTest::newRow("is") << QString("is") << "%" << " 10%";
        QTest::newRow("sv") << QString("sv") << spaced << "10" + spaced;
    }
    void percentagesAsTheLanguageWritesThem()
    {
        QFETCH(QString, language);
        QFETCH(QString, sign);
        QFETCH(QString, setIn);
        StartGameIn(language);
        const auto shown = [](const char* window, const char* label) {
            Form(window)->EnsureBuilt();
            return Control<QLabel>(window, label)->text();
        };
        // The bishop's fertility is empty, sign and all, until the household writes it.
        QCOMPARE(shown("FormBishopStock", "LabelStockProductionFertilityAmount"), QString());
        WritePlayedTexts();
        for (const char* stock : {"FormBishopStock", "FormChiefStock", "FormBondiStock", "FormPoorStock"})
            QCOMPARE(shown(stock, "LabelStockProductionFertilityAmount"), "75" + sign);
        const char* shares[] = {"LabelLandInfieldArea", "LabelLandOutfieldArea", "LabelLandOutfield2Area",
                                "LabelLandOutfield3Area"};
        const char* bishops[] = {"40", "50", "10", "0"};
        for (std::size_t i = 0; i < std::size(shares); ++i)
            QCOMPARE(shown("FormBishopLand", shares[i]), bishops[i] + sign);
        QCOMPARE(shown("FormChiefLand", "LabelLandInfieldArea"), setIn);
        for (const char* level : {"LabelSocialTitheRate", "LabelSocialRentRate"})
            QVERIFY2(shown("FormCommunity", level).startsWith("10" + sign + " "), qPrintable(shown("FormCommunity", level)));
    }

    // Qt's words that the game shows are the game's own where it carries them
    // (a Swedish "OK", where Qt's own Swedish says "Ok"), else Qt's translation's,
    // else Qt's English: whatever Qt's translations on this machine hold.
    void qtWordsAreTheGamesWhereItCarriesThem_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : havlo::Translations)
            QTest::newRow(language) << QString(language);
    }
    void qtWordsAreTheGamesWhereItCarriesThem()
    {
        QFETCH(QString, language);
        StartGameIn(language);
        QTranslator own, qts;
        const bool carried = own.load("qtbase_" + language, ":/havlo/i18n");
#ifdef Q_OS_WIN
        const QString ours = QStringLiteral("da nb is sv"); // Qt's own Danish rides inside the Windows program
#else
        const QString ours = QStringLiteral("nb is sv");
#endif
        QCOMPARE(carried, ours.split(u' ').contains(language));
        const bool qtHas = qts.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        const std::pair<const char*, const char*> words[] = {{"QLineEdit", "&Undo"}, {"QLineEdit", "&Redo"},
            {"QLineEdit", "Cu&t"}, {"QLineEdit", "&Copy"}, {"QLineEdit", "&Paste"}, {"QLineEdit", "Delete"},
            {"QLineEdit", "Select All"}, {"QPlatformTheme", "OK"}, {"QShortcut", "Shift"}};
        int fromOwn = 0;
        for (const auto& [context, source] : words) {
            QString expected = carried ? own.translate(context, source) : QString();
            fromOwn += !expected.isEmpty();
            if (expected.isEmpty() && qtHas)
                expected = qts.translate(context, source);
            if (expected.isEmpty())
                expected = QString::fromUtf8(source);
            QCOMPARE(QCoreApplication::translate(context, source), expected);
        }
        // The text box's menu at least, in each language whose words the game carries.
        QVERIFY(!carried || fromOwn >= 7);
        QVERIFY(carried || qtHas); // Danish from Qt's own
    }

    // The map's words are drawn into its picture, one picture per language.
    void picturesSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << QString() << "map.png";
        QTest::newRow("da") << QString("da") << "map_da.png";
        QTest::newRow("nb") << QString("nb") << "map_nb.png";
        QTest::newRow("is") << QString("is") << "map_is.png";
        QTest::newRow("sv") << QString("sv") << "map_sv.png";
    }
    void picturesSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        StartGameIn(language);
        const QImage shown = Control<havlo::PressableLabel>("CountryForm", "Image1")->picture().toImage();
        const QImage drawn(":/havlo/pictures/" + file);
        QVERIFY(!drawn.isNull());
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    }

    // The desktop's languages in their order of preference choose the first
    // that the game speaks, English among them; a messages locale of C
    // leaves English, whatever LANGUAGE says, as gettext does.
    void languageFollowsTheDesktop_data()
    {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("Danish") << QStringList{"da-DK", "da"} << "da_DK.UTF-8" << "da";
        QTest::newRow("Bokmål") << QStringList{"nb-NO"} << "nb_NO.UTF-8" << "nb";
        QTest::newRow("plain Norwegian is Bokmål") << QStringList{"no"} << "no_NO.UTF-8" << "nb";
        QTest::newRow("Nynorsk reads Bokmål") << QStringList{"nn-NO", "nn"} << "nn_NO.UTF-8" << "nb";
        QTest::newRow("Icelandic") << QStringList{"is-IS", "is"} << "is_IS.UTF-8" << "is";
        QTest::newRow("Swedish") << QStringList{"sv-SE", "sv"} << "sv_SE.UTF-8" << "sv";
        QTest::newRow("underscore form") << QStringList{"da_DK"} << "da_DK.UTF-8" << "da";
        QTest::newRow("unknown then Danish") << QStringList{"fo-FO", "da"} << "fo_FO.UTF-8" << "da";
        QTest::newRow("LANGUAGE before an English locale") << QStringList{"da", "en-GB"} << "en_GB.UTF-8" << "da";
        QTest::newRow("English before Danish") << QStringList{"en-GB", "da-DK"} << "en_GB.UTF-8" << "";
        QTest::newRow("only others") << QStringList{"de-DE", "fi"} << "de_DE.UTF-8" << "";
        QTest::newRow("none") << QStringList{} << "" << "";
        QTest::newRow("LANGUAGE with the C locale") << QStringList{"da"} << "C" << "";
        QTest::newRow("LANGUAGE with C.UTF-8") << QStringList{"nb"} << "C.UTF-8" << "";
        QTest::newRow("LANGUAGE with POSIX") << QStringList{"da"} << "POSIX" << "";
        QTest::newRow("LANGUAGE with no locale set") << QStringList{"da"} << "" << "";
    }
    void languageFollowsTheDesktop()
    {
        QFETCH(QStringList, desktop);
        QFETCH(QString, messages);
        QFETCH(QString, spoken);
        QCOMPARE(havlo::LanguageFor(desktop, messages), spoken);
    }

    // ---- The window icon ----------------------------------------------------

    // The window icon gives a carried picture as it is, a size between two
    // carried ones from the next larger, and no more than the largest.
    void windowIconGivesTheCarriedPictures_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("carried");
        QTest::addColumn<int>("given");
        for (int size : {16, 32, 48})
            QTest::addRow("%d carried", size) << size << size << size;
        QTest::newRow("24 from 32") << 24 << 32 << 24;
        QTest::newRow("40 from 48") << 40 << 48 << 40;
        QTest::newRow("256 past the largest") << 256 << 48 << 48;
    }
    void windowIconGivesTheCarriedPictures()
    {
        QFETCH(int, asked);
        QFETCH(int, carried);
        QFETCH(int, given);
        const QIcon icon = havlo::GameIcon();
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
        const QImage file(QStringLiteral(":/havlo/pictures/icons/hicolor/%1x%1/apps/io.github.havlo.Havlo.png").arg(carried));
        QCOMPARE(file.size(), QSize(carried, carried));
        const QImage expected = QPixmap::fromImage(file).scaled(given, given, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
        QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(given, given));
        QCOMPARE(icon.pixmap(QSize(asked, asked)).toImage(), expected);
    }

private:
    // The controls of a window that stand beside each other: pictures may
    // carry a label or a button over them by design.
    static bool MayOverlap(const QWidget* a, const QWidget* b)
    {
        auto picture = [](const QWidget* w) {
            auto* label = qobject_cast<const QLabel*>(w);
            return (label && label->text().isEmpty() && label->frameShape() != QFrame::NoFrame) ||
                   (label && !label->pixmap().isNull()) || w->inherits("havlo::PressableLabel");
        };
        auto blank = [](const QWidget* w) {
            auto* label = qobject_cast<const QLabel*>(w);
            return label && label->text().isEmpty() && label->pixmap().isNull();
        };
        return picture(a) || picture(b) || blank(a) || blank(b);
    }

    static void CheckTextsStandApart(const TForm& form)
    {
        const QString window = form.objectName();
        const QList<QWidget*> widgets = Canvas(form).findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            if (widget->objectName().isEmpty() || widget->inherits("QMessageBox"))
                continue;
            const QWidget* parent = widget->parentWidget();
            QVERIFY2(parent->rect().contains(widget->geometry()), qPrintable(window + "." + widget->objectName()));
            auto* label = qobject_cast<QLabel*>(widget);
            if (label)
                QVERIFY2(label->width() >= label->sizeHint().width() || label->text().isEmpty(),
                         qPrintable(widget->objectName()));
            for (QWidget* other : widgets) {
                if (other == widget || other->parentWidget() != parent)
                    continue;
                if (other->objectName() < widget->objectName() && !MayOverlap(widget, other))
                    QVERIFY2(!Ink(widget).intersects(Ink(other)),
                             qPrintable(widget->objectName() + " overlaps " + other->objectName()));
                if (!HasText(label))
                    continue;
                const auto* otherLabel = qobject_cast<const QLabel*>(other);
                const QRect text = TextRect(*label);
                const bool apart = HasText(otherLabel) ? !OnOneLine(text, TextRect(*otherLabel)) ||
                                                             Distance(text, TextRect(*otherLabel)) >= TextGap
                                   : other->inherits("QPushButton") ? Distance(text, other->geometry()) >= TextGap
                                                                     : true;
                QVERIFY2(apart, qPrintable(window + ": \"" + label->text() + "\" too near " + other->objectName()));
            }
        }
    }

    // Each unit at its design place while its amount's text leaves it
    // UnitGap, else UnitGap right of the text.
    static void CheckUnitsFollow(TForm& form)
    {
        for (const ControlSpec& spec : form.Controls()) {
            if (!spec.follows)
                continue;
            const auto& amount = form.Control<QLabel>(spec.follows);
            const int textEnd = TextRect(amount).x() + TextRect(amount).width();
            QCOMPARE(form.Control<QLabel>(spec.name).x(), std::max(spec.place.left, textEnd + havlo::UnitGap));
        }
    }

    static bool HasText(const QLabel* label) { return label && !label->text().isEmpty() && label->pixmap().isNull(); }

    // Where a label's text lies: a fixed or centred label's box may be wider.
    static QRect TextRect(const QLabel& label)
    {
        return QStyle::alignedRect(Qt::LeftToRight, label.alignment(), {label.sizeHint().width(), label.height()},
                                   label.geometry());
    }
    static bool OnOneLine(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }
    // Pixels between two boxes, across or down; negative where they overlap.
    static int Distance(const QRect& a, const QRect& b)
    {
        return std::max({b.left() - a.right(), a.left() - b.right(), b.top() - a.bottom(), a.top() - b.bottom()}) - 1;
    }

    // A label's box runs to the advance of its last glyph, which holds a pixel
    // or two of side bearing that paints nothing.
    static QRect Ink(const QWidget* widget)
    {
        return qobject_cast<const QLabel*>(widget) ? widget->geometry().adjusted(0, 0, -2, 0) : widget->geometry();
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
