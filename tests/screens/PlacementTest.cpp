// Where the windows open: at the design's places, the title window centred by
// its outer frame, and moved only where a high scale would put a title bar out
// of the player's reach. Runs at QT_SCALE_FACTOR 1, 2 and 3 on an offscreen
// screen of 1280 × 1024 pixels.
#include <QGuiApplication>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QSizeF>

#include <cstdlib>

#include "Placement.h"
#include "ScreenFixture.h"

using havlo::TForm;

namespace {

constexpr QSize ScreenPixels(1280, 1024);

// The scale from which a window's design place no longer leaves its title bar
// on the 1280 × 1024 screen; every other window keeps its place at every scale
// (the windows at the right or the bottom keep the left end and the height of
// their bar on the screen even at 3).
const QHash<QString, int> MovedFromScale{
    {"MainForm", 2},            // 669 × 636 inside: wider and taller than 640 × 512
    {"FormFarmType", 3},        // its left end at 566, right of 1280 / 3
    {"FormBishopHousehold", 3}, // its bar from 351 down, below 1024 / 3
};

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

    void reachablePlace_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<int>("titleBar");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        const QRect desk(0, 0, 1280, 1024);
        QTest::newRow("fits") << QRect(375, 82, 556, 643) << 25 << desk << QPoint(375, 82);
        QTest::newRow("bar on the last rows") << QRect(100, 999, 300, 200) << 25 << desk << QPoint(100, 999);
        QTest::newRow("right end off") << QRect(1100, 100, 556, 643) << 25 << desk << QPoint(1100, 100);
        QTest::newRow("left end on the last column") << QRect(1279, 100, 556, 643) << 25 << desk << QPoint(1279, 100);
        QTest::newRow("left end right of the screen")
            << QRect(1280, 100, 264, 206) << 25 << desk << QPoint(1016, 100);
        QTest::newRow("right of the screen and wider than it")
            << QRect(1300, 100, 1500, 300) << 25 << desk << QPoint(0, 100);
        QTest::newRow("left off") << QRect(-10, 100, 300, 200) << 25 << desk << QPoint(0, 100);
        QTest::newRow("top off") << QRect(100, -5, 300, 200) << 25 << desk << QPoint(100, 0);
        QTest::newRow("bar cut by the bottom") << QRect(100, 1000, 300, 200) << 25 << desk << QPoint(100, 999);
        QTest::newRow("bar below the screen") << QRect(100, 1100, 300, 200) << 25 << desk << QPoint(100, 999);
        QTest::newRow("larger than the screen both ways")
            << QRect(-50, -60, 1500, 1200) << 25 << desk << QPoint(0, 0);
        QTest::newRow("title window centred at scale 3")
            << QRect(-362, -419, 2007, 1908) << 75 << desk << QPoint(0, 0);
        QTest::newRow("screen right of another, under a panel")
            << QRect(375, 82, 556, 643) << 25 << QRect(1280, 30, 1024, 738) << QPoint(1280, 82);
    }
    void reachablePlace()
    {
        QFETCH(QRect, frame);
        QFETCH(int, titleBar);
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(havlo::Reachable(frame, titleBar, area), place);
    }

    void centredPlace_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("even remainders") << QSize(600, 400) << QRect(0, 0, 1280, 1024) << QPoint(340, 312);
        QTest::newRow("odd remainders, half a pixel up and left")
            << QSize(677, 665) << QRect(0, 0, 1280, 1024) << QPoint(301, 179);
        QTest::newRow("larger than the area, odd") << QSize(2007, 1908) << QRect(0, 0, 1280, 1024) << QPoint(-364, -442);
        QTest::newRow("larger than the area, even") << QSize(677, 665) << QRect(0, 0, 427, 341) << QPoint(-125, -162);
        QTest::newRow("area off the origin") << QSize(600, 400) << QRect(1280, 30, 1024, 738) << QPoint(1492, 199);
    }
    void centredPlace()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(havlo::CentredOn(frame, area), place);
    }

    void windowsOpenWhereTheirTitleBarIsReached_data()
    {
        QTest::addColumn<QString>("window");
        havlo::GameState state;
        const havlo::WindowSet windows(state);
        for (const TForm* form : windows.Windows())
            QTest::newRow(qPrintable(form->objectName())) << form->objectName();
    }
    void windowsOpenWhereTheirTitleBarIsReached()
    {
        QFETCH(QString, window);
        TForm* form = Form(window);
        form->ShowForm();
        const QRect area = form->screen()->availableGeometry();
        const QRect frame = form->frameGeometry();
        const int titleBar = form->geometry().top() - frame.top();
        QVERIFY(titleBar > 0);

        const int scale = qRound(form->devicePixelRatio());
        const bool moved = MovedFromScale.contains(window) && scale >= MovedFromScale.value(window);
        if (!moved && form->Spec().centred) {
            QVERIFY(std::abs(2 * frame.left() + frame.width() - (2 * area.left() + area.width())) <= 1);
            QVERIFY(std::abs(2 * frame.top() + frame.height() - (2 * area.top() + area.height())) <= 1);
        } else if (!moved) {
            QCOMPARE(frame.topLeft(), QPoint(form->Spec().place.left, form->Spec().place.top));
        } else if (form->Spec().centred) {
            QCOMPARE(frame.topLeft(), area.topLeft()); // larger than the screen: its top-left part shows
        } else {
            QVERIFY(frame.topLeft() != QPoint(form->Spec().place.left, form->Spec().place.top));
        }

        // The bar's left end and its whole height on the screen.
        QVERIFY(area.contains(frame.topLeft()));
        QVERIFY(frame.top() + titleBar <= area.top() + area.height());
    }
};

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
