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
#include <QScreen>
#include <QSize>
#include <QSizeF>

#include <cstdlib>

#include "Placement.h"
#include "ScreenFixture.h"

using havlo::TForm;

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

    void placeOnArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        const QRect desk(0, 0, 1280, 1024);
        QTest::newRow("fits") << QRect(375, 82, 556, 643) << desk << QPoint(375, 82);
        QTest::newRow("on the last rows and columns") << QRect(980, 824, 300, 200) << desk << QPoint(980, 824);
        QTest::newRow("right end off") << QRect(1100, 100, 556, 643) << desk << QPoint(724, 100);
        QTest::newRow("right of the screen") << QRect(1280, 100, 264, 206) << desk << QPoint(1016, 100);
        QTest::newRow("left off") << QRect(-10, 100, 300, 200) << desk << QPoint(0, 100);
        QTest::newRow("top off") << QRect(100, -5, 300, 200) << desk << QPoint(100, 0);
        QTest::newRow("bottom off") << QRect(100, 900, 300, 200) << desk << QPoint(100, 824);
        QTest::newRow("below the screen") << QRect(100, 1100, 300, 200) << desk << QPoint(100, 824);
        // Sized to fit first; a frame that is larger all the same shows its top-left.
        QTest::newRow("larger than the screen both ways") << QRect(-50, -60, 1500, 1200) << desk << QPoint(0, 0);
        QTest::newRow("right of the screen and wider than it") << QRect(1300, 100, 1500, 300) << desk << QPoint(0, 100);
        QTest::newRow("bishop's household above a bottom panel")
            << QRect(215, 351, 705, 563) << QRect(0, 0, 1280, 680) << QPoint(215, 117);
        QTest::newRow("screen right of another, under a top panel")
            << QRect(375, 82, 556, 643) << QRect(1280, 30, 1024, 738) << QPoint(1280, 82);
    }
    void placeOnArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(havlo::OnArea(frame, area), place);
    }

    void clientArea_data()
    {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<bool>("clientSize");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("needed");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("client");
        const QRect desk(0, 0, 1280, 1024);
        const QMargins nominal(4, 25, 4, 4);
        const QSize map(466, 318), picture(457, 289);
        QTest::newRow("outer size in the design's frame") << map << false << nominal << picture << desk << QSize(458, 289);
        QTest::newRow("outer size in a thinner frame") << map << false << QMargins(1, 20, 1, 1) << picture << desk
                                                       << QSize(464, 297);
        // Metacity's title bar is 37 pixels high: the picture is not cut.
        QTest::newRow("picture kept in a taller frame") << map << false << QMargins(5, 37, 5, 5) << picture << desk
                                                        << QSize(457, 289);
        QTest::newRow("client size in any frame") << QSize(669, 636) << true << QMargins(5, 37, 5, 5)
                                                  << QSize(669, 636) << desk << QSize(669, 636);
        QTest::newRow("taller than the area above a panel")
            << QSize(669, 636) << true << QMargins(5, 37, 5, 5) << QSize(669, 636) << QRect(0, 0, 1280, 600)
            << QSize(669, 558);
        QTest::newRow("larger than the area both ways")
            << QSize(705, 563) << false << nominal << QSize(697, 534) << QRect(0, 0, 480, 360) << QSize(472, 331);
    }
    void clientArea()
    {
        QFETCH(QSize, design);
        QFETCH(bool, clientSize);
        QFETCH(QMargins, frame);
        QFETCH(QSize, needed);
        QFETCH(QRect, area);
        QFETCH(QSize, client);
        QCOMPARE(havlo::ClientArea(design, clientSize, frame, needed, area), client);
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

    void windowsOpenWithEveryControlInReach_data()
    {
        QTest::addColumn<QString>("window");
        havlo::GameState state;
        const havlo::WindowSet windows(state);
        for (const TForm* form : windows.Windows())
            QTest::newRow(qPrintable(form->objectName())) << form->objectName();
    }
    void windowsOpenWithEveryControlInReach()
    {
        QFETCH(QString, window);
        TForm* form = Form(window);
        form->ShowForm();
        const QRect area = form->screen()->availableGeometry();
        const QRect frame = form->frameGeometry();
        QVERIFY(form->geometry().top() > frame.top()); // a title bar
        QVERIFY2(area.contains(frame), qPrintable(window + " lies off the screen"));

        const havlo::FormSpec& spec = form->Spec();
        const QSize design(spec.size.width, spec.size.height);
        if (qRound(form->devicePixelRatio()) == 1) {
            // Every window fits the screen: the design's place and size.
            QCOMPARE(spec.clientSize ? form->size() : frame.size(), design);
            if (spec.centred) {
                QVERIFY(std::abs(2 * frame.left() + frame.width() - (2 * area.left() + area.width())) <= 1);
                QVERIFY(std::abs(2 * frame.top() + frame.height() - (2 * area.top() + area.height())) <= 1);
            } else {
                QCOMPARE(frame.topLeft(), QPoint(spec.place.left, spec.place.top));
            }
        }

        // Every control that fits the window is brought into view by
        // scrolling to it, as the scroll bars and the wheel do.
        auto* scroll = form->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QCoreApplication::processEvents(); // the scroll bars follow the window's size
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (control->objectName().isEmpty() || !control->findChildren<QWidget*>().isEmpty() ||
                control->width() > scroll->viewport()->width() || control->height() > scroll->viewport()->height())
                continue; // unnamed, a box of other controls, or larger than the window
            scroll->ensureWidgetVisible(control, 0, 0);
            const QRect seen(control->mapTo(form, QPoint(0, 0)), control->size());
            QVERIFY2(form->rect().contains(seen), qPrintable(window + "." + control->objectName()));
        }
    }
};

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
