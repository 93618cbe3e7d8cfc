// Where the windows open and how large: at the design's places and sizes, the
// title window centred by its outer frame; where a high scale makes the screen
// too small for a window, it takes the room there is, lies wholly on the
// screen and scrolls its content to every control. Runs at QT_SCALE_FACTOR 1,
// 2 and 3 on an offscreen screen of 1280 × 1024 pixels.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QSize>
#include <QSizeF>

#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>

#include "Placement.h"
#include "ScreenFixture.h"

using havlo::TForm;

Q_DECLARE_METATYPE(havlo::Design)
Q_DECLARE_METATYPE(havlo::Fit)

namespace {

constexpr QSize ScreenPixels(1280, 1024);

} // namespace

class PlacementTest : public ScreenFixture {
    Q_OBJECT

private slots:
    // Stands for the fixture's own: on the platform's default screen every
    // expectation below would be of another screen.
    void initTestCase()
    {
        QuietOffscreenRaise();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal scale = screen->devicePixelRatio();
        QVERIFY2(scale == 1 || scale == 2 || scale == 3, "run with QT_SCALE_FACTOR 1, 2 or 3");
        const QSize pixels = (QSizeF(screen->geometry().size()) * scale).toSize();
        QVERIFY2(std::abs(pixels.width() - ScreenPixels.width()) < scale &&
                     std::abs(pixels.height() - ScreenPixels.height()) < scale,
                 "run with the offscreen platform's configfile=screen-1280x1024.json");
    }

    void fitOnScreen_data()
    {
        QTest::addColumn<havlo::Design>("design");
        QTest::addColumn<QSize>("needed");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("scrollBar");
        QTest::addColumn<havlo::Fit>("fit");
        struct Row {
            const char* name;
            havlo::Design design;
            QSize needed{};
            QMargins frame{};
            QRect monitor{0, 0, 1280, 1024};
            QRect area = monitor;
            int scrollBar = 0;
            havlo::Fit fit;
        };
        const QMargins nominal(4, 25, 4, 4);
        const QMargins tall(5, 37, 5, 5); // metacity's title bar is 37 pixels high
        // A frameless design of the outer frame's place and size.
        const auto outer = [](QPoint place, QSize size) { return havlo::Design{.place = place, .size = size}; };
        const havlo::Design map{.place = {337, 216}, .size = {466, 318}};
        const havlo::Design title{.size = {669, 636}, .clientSize = true, .centred = true};
        const havlo::Design household{.place = {215, 351}, .size = {705, 563}};
        const havlo::Design inputs{.place = {375, 82}, .size = {556, 643}};
        const Row rows[] = {
            // The client area.
            {.name = "outer size in the design's frame", .design = map, .needed = {457, 289}, .frame = nominal,
             .fit = {{458, 289}, {337, 216}}},
            {.name = "outer size in a thinner frame", .design = map, .needed = {457, 289}, .frame = {1, 20, 1, 1},
             .fit = {{464, 297}, {337, 216}}},
            {.name = "picture kept in a taller frame", .design = map, .needed = {457, 289}, .frame = tall,
             .fit = {{457, 289}, {337, 216}}},
            {.name = "client size in any frame", .design = title, .needed = {669, 636}, .frame = tall,
             .fit = {{669, 636}, {300, 173}}},
            {.name = "taller than the area above a panel", .design = title, .needed = {669, 636}, .frame = tall,
             .area = {0, 0, 1280, 600}, .fit = {{669, 558}, {300, 0}}},
            {.name = "larger than the area both ways", .design = household, .needed = {697, 534}, .frame = nominal,
             .area = {0, 0, 480, 360}, .fit = {{472, 331}, {0, 0}}},
            // Scrolling one way, larger the other way by the scroll bar where there is room.
            {.name = "scrolls up and down, wider by the bar", .design = inputs, .needed = {548, 614},
             .frame = nominal, .area = {0, 0, 1024, 560}, .scrollBar = 14, .fit = {{562, 531}, {375, 0}}},
            {.name = "no room for the bar, scrolls both ways", .design = inputs, .needed = {548, 614},
             .frame = nominal, .area = {0, 0, 550, 560}, .scrollBar = 14, .fit = {{542, 531}, {0, 0}}},
            {.name = "scrolls sideways, taller by the bar", .design = household, .needed = {697, 534},
             .frame = nominal, .area = {0, 0, 600, 1024}, .scrollBar = 14, .fit = {{592, 548}, {0, 351}}},
            {.name = "fits, no room for a bar needed", .design = inputs, .needed = {548, 614}, .frame = nominal,
             .scrollBar = 14, .fit = {{548, 614}, {375, 82}}},
            // The place of the outer frame.
            {.name = "fits", .design = outer({375, 82}, {556, 643}), .fit = {{556, 643}, {375, 82}}},
            {.name = "on the last rows and columns", .design = outer({980, 824}, {300, 200}),
             .fit = {{300, 200}, {980, 824}}},
            {.name = "right end off", .design = outer({1100, 100}, {556, 643}), .fit = {{556, 643}, {724, 100}}},
            {.name = "right of the screen", .design = outer({1280, 100}, {264, 206}),
             .fit = {{264, 206}, {1016, 100}}},
            {.name = "left off", .design = outer({-10, 100}, {300, 200}), .fit = {{300, 200}, {0, 100}}},
            {.name = "top off", .design = outer({100, -5}, {300, 200}), .fit = {{300, 200}, {100, 0}}},
            {.name = "bottom off", .design = outer({100, 900}, {300, 200}), .fit = {{300, 200}, {100, 824}}},
            {.name = "below the screen", .design = outer({100, 1100}, {300, 200}), .fit = {{300, 200}, {100, 824}}},
            {.name = "larger than the screen both ways", .design = outer({-50, -60}, {1500, 1200}),
             .fit = {{1280, 1024}, {0, 0}}},
            {.name = "bishop's household above a bottom panel", .design = household, .frame = nominal,
             .area = {0, 0, 1280, 680}, .fit = {{697, 534}, {215, 117}}},
            // On a monitor right of the first: the design's places are places on it.
            {.name = "second monitor, under a top panel", .design = outer({375, 82}, {556, 643}),
             .monitor = {1280, 0, 1024, 768}, .area = {1280, 30, 1024, 738}, .fit = {{556, 643}, {1655, 82}}},
            {.name = "map on a small second monitor", .design = map, .needed = {457, 289}, .frame = nominal,
             .monitor = {1920, 0, 1024, 768}, .fit = {{458, 289}, {2257, 216}}},
            {.name = "household up onto a small second monitor", .design = household, .needed = {697, 534},
             .frame = nominal, .monitor = {1920, 0, 1024, 768}, .fit = {{697, 534}, {2135, 205}}},
            // Centred.
            {.name = "centred, even remainders", .design = {.size = {600, 400}, .centred = true},
             .fit = {{600, 400}, {340, 312}}},
            {.name = "centred, odd remainders half a pixel up and left", .design = {.size = {677, 665}, .centred = true},
             .fit = {{677, 665}, {301, 179}}},
            {.name = "centred on a second monitor, under a top panel", .design = {.size = {600, 400}, .centred = true},
             .monitor = {1280, 0, 1024, 768}, .area = {1280, 30, 1024, 738}, .fit = {{600, 400}, {1492, 199}}},
        };
        for (const Row& row : rows)
            QTest::newRow(row.name) << row.design << row.needed << row.frame << row.monitor << row.area << row.scrollBar
                                    << row.fit;
    }
    void fitOnScreen()
    {
        QFETCH(havlo::Design, design);
        QFETCH(QSize, needed);
        QFETCH(QMargins, frame);
        QFETCH(QRect, monitor);
        QFETCH(QRect, area);
        QFETCH(int, scrollBar);
        QFETCH(havlo::Fit, fit);
        const havlo::Fit fitted = havlo::FitOnScreen(design, needed, frame, monitor, area, scrollBar);
        QCOMPARE(fitted.client, fit.client);
        QCOMPARE(fitted.place, fit.place);
    }

    // At a fractional scale a logical pixel is one device pixel or two, and
    // the monitor's and the frame's logical sizes are rounded from device
    // pixels: the frame must still lie wholly on the monitor's free part in
    // device pixels, whichever way each length and place that Qt tells or
    // is given rounds a half pixel (to the nearest, which is all the game
    // takes of Qt's rounding; the reach play checks Qt's own under a window
    // manager), leave it less than five logical pixels' device pixels short
    // where it takes the room there is, and scroll both ways only where the
    // monitor has no room for the scroll bar. The monitor is right of a
    // 1920 × 1080 one, as on a laptop with a desk monitor; given here in
    // device pixels.
    void fitsInDevicePixels_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("monitor"); // device pixels
        QTest::addColumn<QMargins>("panels"); // device pixels the panels take at the monitor's sides
        QTest::addColumn<QMargins>("frame"); // device pixels
        QTest::addColumn<havlo::Design>("design");
        QTest::addColumn<QSize>("needed");
        const std::pair<const char*, QMargins> frames[] = {{"openbox", {1, 20, 1, 5}}, {"metacity", {5, 37, 5, 5}}};
        const struct {
            const char* name;
            havlo::Design design;
            QSize needed;
        } windows[] = {
            {"title", {.size = {669, 636}, .clientSize = true, .centred = true}, {669, 636}},
            {"input form", {.place = {375, 82}, .size = {556, 643}}, {548, 614}},
            {"bishop household", {.place = {215, 351}, .size = {705, 563}}, {697, 534}},
            {"chooser", {.place = {566, 98}, .size = {256, 177}, .clientSize = true}, {256, 177}},
        };
        // A panel at the bottom, or a top bar and a dock on the left, as GNOME's.
        const std::pair<QRect, QMargins> monitors[] = {
            {{1920, 0, 1366, 768}, {}},          {{1920, 0, 1366, 768}, {0, 0, 0, 41}},
            {{1920, 0, 1366, 768}, {41, 41, 0, 0}}, {{1920, 0, 1920, 1080}, {}},
            {{1920, 0, 1280, 1024}, {}}};
        for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5})
            for (const auto& [monitor, panels] : monitors)
                for (const auto& [frameName, frame] : frames)
                    for (const auto& window : windows)
                        QTest::addRow("%s at %g on %dx%d, panels %d %d %d, %s", window.name, scale, monitor.width(),
                                      monitor.height(), panels.left(), panels.top(), panels.bottom(), frameName)
                            << scale << monitor << panels << frame << window.design << window.needed;
    }
    void fitsInDevicePixels()
    {
        QFETCH(double, scale);
        QFETCH(QRect, monitor);
        QFETCH(QMargins, panels);
        QFETCH(QMargins, frame);
        QFETCH(havlo::Design, design);
        QFETCH(QSize, needed);
        const int scrollBar = 14;
        const QPoint corner = monitor.topLeft();
        const QRect area = monitor.marginsRemoved(panels);
        // A half pixel up, or down, in what Qt tells and in what it is given;
        // at a whole scale Qt tells a half pixel of the frame up.
        const double halves[] = {0.5, -0.5};
        const int toldWays = scale == std::floor(scale) ? 1 : 2;
        for (const double toldHalf : std::span(halves, toldWays))
            for (const double given : halves) {
                const auto nearest = [](double value, double half) {
                    return static_cast<int>(value == std::floor(value) + 0.5 ? value + half : std::round(value));
                };
                const auto logical = [&](int device) { return nearest(device / scale, toldHalf); };
                const auto device = [&](int logical) { return nearest(logical * scale, given); };
                // What Qt tells: the monitor's corner as it is, its size and the frame in logical pixels.
                const QRect logicalMonitor(corner, QSize(logical(monitor.width()), logical(monitor.height())));
                const QMargins logicalPanels(logical(panels.left()), logical(panels.top()), logical(panels.right()),
                                             logical(panels.bottom()));
                const QRect logicalArea = logicalMonitor.marginsRemoved(logicalPanels);
                const QMargins logicalFrame(logical(frame.left()), logical(frame.top()), logical(frame.right()),
                                            logical(frame.bottom()));
                const havlo::Fit fit =
                    havlo::FitOnScreen(design, needed, logicalFrame, logicalMonitor, logicalArea, scrollBar, scale);
                // What the window manager draws.
                const QPoint place(device(fit.place.x() - corner.x()), device(fit.place.y() - corner.y()));
                const QRect outer(corner + place,
                                  QSize(device(fit.client.width()), device(fit.client.height())).grownBy(frame));
                QVERIFY2(area.contains(outer),
                         qPrintable(QStringLiteral("frame %1,%2 %3x%4 off %5,%6 %7x%8, halves %9 %10")
                                        .arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())
                                        .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())
                                        .arg(toldHalf).arg(given)));
                const bool across = fit.client.width() < needed.width(), down = fit.client.height() < needed.height();
                // Each of the monitor's two edges and the frame's two widths that
                // Qt rounds, and the client's last logical pixel, may cost less than
                // a logical pixel's device pixels.
                if (across)
                    QVERIFY(outer.width() > area.width() - 5 * scale);
                if (down)
                    QVERIFY(outer.height() > area.height() - 5 * scale);
                if (across && down)
                    QVERIFY(device(needed.width() + scrollBar) + frame.left() + frame.right() > area.width());
            }
    }

    // Each window's design: its outer frame's place and either its outer
    // size or its client area's; the title is centred.
    void windowsOpenWithEveryControlInReach_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<havlo::Design>("design");
        const QSize household(705, 563), stock(450, 456), land(786, 480);
        const std::pair<const char*, havlo::Design> windows[] = {
            {"MainForm", {{}, {669, 636}, true, true}},
            {"FormInput", {{375, 82}, {556, 643}}},
            {"FormBondiHousehold", {{299, 301}, household}},
            {"FormCommunity", {{369, 146}, {696, 480}}},
            {"FormFarmType", {{566, 98}, {256, 177}, true}},
            {"FormChiefHousehold", {{227, 191}, household}},
            {"FormPoorHousehold", {{188, 63}, household}},
            {"FormBishopHousehold", {{215, 351}, household}},
            {"FormBishopStock", {{281, 159}, stock}},
            {"FormChiefStock", {{280, 150}, stock}},
            {"FormPoorStock", {{224, 174}, stock}},
            {"FormPoorLand", {{222, 104}, land}},
            {"FormChiefLand", {{265, 89}, land}},
            {"FormBishopLand", {{219, 170}, land}},
            {"FormBondiStock", {{289, 176}, stock}},
            {"FormBondiLand", {{209, 129}, land}},
            {"CountryForm", {{337, 216}, {466, 318}}},
        };
        for (const auto& [window, design] : windows)
            QTest::newRow(window) << window << design;
    }
    void windowsOpenWithEveryControlInReach()
    {
        QFETCH(QString, window);
        QFETCH(havlo::Design, design);
        TForm* form = Form(window);
        form->ShowForm();
        const QRect area = form->screen()->availableGeometry();
        const QRect frame = form->frameGeometry();
        QVERIFY(form->geometry().top() > frame.top()); // a title bar
        QVERIFY2(area.contains(frame), qPrintable(window + " lies off the screen"));

        if (qRound(form->devicePixelRatio()) == 1) {
            // Every window fits the screen: the design's place and size.
            QCOMPARE(design.clientSize ? form->size() : frame.size(), design.size);
            if (design.centred) {
                QVERIFY(std::abs(2 * frame.left() + frame.width() - (2 * area.left() + area.width())) <= 1);
                QVERIFY(std::abs(2 * frame.top() + frame.height() - (2 * area.top() + area.height())) <= 1);
            } else {
                QCOMPARE(frame.topLeft(), design.place);
            }
        }

        // Every control that fits the window is brought into view by
        // scrolling to it, as the scroll bars and the wheel do.
        auto* scroll = form->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QCoreApplication::processEvents(); // the scroll bars follow the window's size
        // A window scrolls a way only where the screen has no room for it that way.
        if (scroll->horizontalScrollBar()->isVisible())
            QCOMPARE(frame.width(), area.width());
        if (scroll->verticalScrollBar()->isVisible())
            QCOMPARE(frame.height(), area.height());
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (control->objectName().isEmpty() || !control->findChildren<QWidget*>().isEmpty() ||
                control->width() > scroll->viewport()->width() || control->height() > scroll->viewport()->height())
                continue; // unnamed, a box of other controls, or larger than the window
            // Scrolled by its whole box: a text box's own request would show its cursor alone.
            const QPoint at = control->mapTo(scroll->widget(), QPoint(0, 0));
            const QSize size = control->size();
            scroll->ensureVisible(at.x() + size.width() / 2, at.y() + size.height() / 2, (size.width() + 1) / 2,
                                  (size.height() + 1) / 2);
            const QRect seen(control->mapTo(form, QPoint(0, 0)), control->size());
            QVERIFY2(form->rect().contains(seen), qPrintable(window + "." + control->objectName()));
        }
    }

    // Where the window is too large for the screen, the control that takes
    // the focus as it opens is scrolled into the part that shows.
    void theFirstFocusShowsAsAWindowOpens_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"MainForm", "CountryForm", "FormInput", "FormFarmType", "FormBishopHousehold",
                                   "FormChiefHousehold", "FormBondiHousehold", "FormPoorHousehold", "FormBishopStock"})
            QTest::newRow(window) << window;
    }
    void theFirstFocusShowsAsAWindowOpens()
    {
        QFETCH(QString, window);
        TForm* form = Form(window);
        form->ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == form);
        // As much of it as the window can show: all of it where it fits.
        const QRect box(focus->mapTo(form, QPoint(0, 0)), focus->size());
        const QSize room = form->findChild<QScrollArea*>()->viewport()->size();
        QCOMPARE(form->rect().intersected(box).size(), box.size().boundedTo(room));
    }
};

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
