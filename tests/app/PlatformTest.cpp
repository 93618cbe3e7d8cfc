// The platform the game asks Qt for: X11 beside a Wayland display, else what
// the player or Qt chooses.
#include <QByteArray>
#include <QTest>

#include "Platform.h"

namespace {

// A null array stands for a variable that is not set at all.
const char* Variable(const QByteArray& value) { return value.isNull() ? nullptr : value.constData(); }

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void x11IsAskedForOnlyBesideAWaylandDisplay_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QByteArray>("asked"); // null for none
        const QByteArray unset;
        const QByteArray empty("");
        QTest::newRow("Wayland with XWayland") << unset << QByteArray("wayland-0") << QByteArray(":0")
                                               << QByteArray("xcb");
        QTest::newRow("empty choice is no choice") << empty << QByteArray("wayland-0") << QByteArray(":0")
                                                   << QByteArray("xcb");
        QTest::newRow("player chose Wayland") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
                                              << unset;
        QTest::newRow("player chose offscreen") << QByteArray("offscreen") << QByteArray("wayland-0")
                                                << QByteArray(":0") << unset;
        QTest::newRow("Wayland only") << unset << QByteArray("wayland-0") << unset << unset;
        QTest::newRow("Wayland, empty DISPLAY") << unset << QByteArray("wayland-0") << empty << unset;
        QTest::newRow("X11 only") << unset << unset << QByteArray(":0") << unset;
        QTest::newRow("X11, empty WAYLAND_DISPLAY") << unset << empty << QByteArray(":0") << unset;
        QTest::newRow("no display") << unset << unset << unset << unset;
    }
    void x11IsAskedForOnlyBesideAWaylandDisplay()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, asked);
        const auto platform = havlo::PlatformToAsk(Variable(chosen), Variable(wayland), Variable(x11));
        QCOMPARE(platform.has_value(), !asked.isNull());
        if (platform)
            QCOMPARE(QByteArray(platform->data(), qsizetype(platform->size())), asked);
    }
};

QTEST_APPLESS_MAIN(PlatformTest)
#include "PlatformTest.moc"
