// The title and map pictures on a screen of twice the pixel density: they are
// drawn from their double-size files (the map from its player's language's),
// pixel for pixel, and keep the size and place the design gives them. Runs
// with QT_SCALE_FACTOR=2.
#include <QColorSpace>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "Controls.h"
#include "ScreenFixture.h"

using havlo::PressableLabel;

namespace {

constexpr qreal Ratio = 2.0;

// The pixels alone: a picture file may name its colour space, a drawn widget
// does not, and the pixels are the same either way.
QImage Rgb(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setColorSpace(QColorSpace());
    pixels.setDevicePixelRatio(1);
    return pixels;
}

} // namespace

class HighDpiTest : public ScreenFixture {
    Q_OBJECT

private slots:
    // Stands for the fixture's own: without the doubled screen every
    // comparison below would be of the plain pictures, and prove nothing.
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), Ratio);
        QuietOffscreenRaise();
    }

    void titlePictureCarriesTheDoubleSizeFile()
    {
        auto* picture = Control<QLabel>("MainForm", "Image1");
        const QPixmap pixmap = picture->pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), Ratio);
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(386, 442));
        QCOMPARE(Rgb(pixmap.toImage()), Rgb(QImage(":/havlo/pictures/title@2x.png")));
    }

    void picturesAreDrawnSharpAtTheirDesignSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRect>("place");      // the control, in the design's pixels
        QTest::addColumn<QSize>("pictureSize"); // the picture, in the design's pixels
        QTest::addColumn<QString>("language");
        QTest::newRow("title") << "MainForm" << "title" << QRect(136, 128, 385, 425) << QSize(386, 442) << QString();
        QTest::newRow("map") << "CountryForm" << "map" << QRect(0, 0, 457, 289) << QSize(464, 292) << QString();
        // The map's words are the player's: the Danish map, doubled too.
        QTest::newRow("map in Danish") << "CountryForm" << "map_da" << QRect(0, 0, 457, 289) << QSize(464, 292)
                                       << QString("da");
    }
    void picturesAreDrawnSharpAtTheirDesignSize()
    {
        QFETCH(QString, window);
        QFETCH(QString, picture);
        QFETCH(QRect, place);
        QFETCH(QSize, pictureSize);
        QFETCH(QString, language);

        StartGameIn(language);
        Form(window)->ShowForm();
        auto* control = Control<QWidget>(window, "Image1");
        QCOMPARE(control->geometry(), place);
        QCOMPARE(control->devicePixelRatio(), Ratio);
        if (auto* pressable = qobject_cast<PressableLabel*>(control))
            QCOMPARE(pressable->sizeHint(), pictureSize);

        const QImage plain(QStringLiteral(":/havlo/pictures/%1.png").arg(picture));
        const QImage doubled(QStringLiteral(":/havlo/pictures/%1@2x.png").arg(picture));
        QCOMPARE(plain.size(), pictureSize);
        QCOMPARE(doubled.size(), pictureSize * 2);

        const QPixmap shown = control->grab();
        QCOMPARE(shown.devicePixelRatio(), Ratio);
        QCOMPARE(shown.size(), place.size() * 2);
        // The inside of the control, clear of the focus frame a pressable
        // picture draws at its edge.
        const QRect inside = QRect(QPoint(0, 0), place.size()).adjusted(4, 4, -4, -4);
        const QRect pixels(inside.topLeft() * 2, inside.size() * 2);
        QCOMPARE(Rgb(shown.toImage().copy(pixels)), Rgb(doubled.copy(pixels)));
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
