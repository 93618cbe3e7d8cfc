// The map window shows its picture from the top-left corner, clipped to a
// control smaller than the picture. The banner and the legend, with their
// borders, stand inside the part that is seen, and their lettering keeps clear
// of their edges.
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ScreenFixture.h"

namespace {

// The banner and the legend are filled with one paper colour that nothing
// else on the map comes near. The paper is warm, its blue below its green: the
// ice of Greenland, just below the banner where its words reach down, is as
// light but cool.
bool IsPaper(QRgb pixel)
{
    constexpr int Near = 20;
    return std::abs(qRed(pixel) - 246) <= Near && std::abs(qGreen(pixel) - 238) <= Near &&
           std::abs(qBlue(pixel) - 214) <= Near && qBlue(pixel) < qGreen(pixel);
}

// The box of paper in `part` of `picture`: the smallest rectangle that holds
// every long run of paper along a row. Where a route's pale casing meets its
// gold dashes a few pixels come near paper too, but never in a long run.
QRect PaperBox(const QImage& picture, const QRect& part, int longRun)
{
    QRect box;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right();) {
            int end = x;
            while (end <= part.right() && IsPaper(picture.pixel(end, y)))
                ++end;
            if (end - x >= longRun)
                box |= QRect(x, y, end - x, 1);
            x = std::max(end, x + 1);
        }
    return box;
}

enum class Half { Top, Bottom };

} // namespace

class MapPictureTest : public ScreenFixture {
    Q_OBJECT

private slots:
    void boxesStandInsideTheShownPart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("scale");
        QTest::addColumn<Half>("half"); // the banner stands in the top half, the legend in the bottom one
        // the English map and its Danish, Norwegian (Bokmål), Icelandic and Swedish versions, each at both pixel ratios
        for (const auto& [file, scale] : {std::pair{"map.png", 1}, std::pair{"map@2x.png", 2},
                                          std::pair{"map_da.png", 1}, std::pair{"map_da@2x.png", 2},
                                          std::pair{"map_nb.png", 1}, std::pair{"map_nb@2x.png", 2},
                                          std::pair{"map_is.png", 1}, std::pair{"map_is@2x.png", 2},
                                          std::pair{"map_sv.png", 1}, std::pair{"map_sv@2x.png", 2}}) {
            QTest::addRow("banner %s", file) << QString(file) << scale << Half::Top;
            QTest::addRow("legend %s", file) << QString(file) << scale << Half::Bottom;
        }
    }
    void boxesStandInsideTheShownPart()
    {
        QFETCH(QString, file);
        QFETCH(int, scale);
        QFETCH(Half, half);

        const QImage picture = QImage(":/havlo/pictures/" + file).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        const int middle = picture.height() / 2;
        const QRect part = half == Half::Top ? QRect(0, 0, picture.width(), middle)
                                             : QRect(0, middle, picture.width(), picture.height() - middle);
        const QRect box = PaperBox(picture, part, 40 * scale);
        QVERIFY2(!box.isEmpty(), "no paper box");

        // The border (1 px) and a margin of 3 px inside the part the control shows.
        const int clear = 4 * scale;
        const QRect shown(QPoint(0, 0), Control<QWidget>("CountryForm", "Image1")->size() * scale);
        QVERIFY2(shown.adjusted(clear, clear, -clear, -clear).contains(box),
                 qPrintable(QStringLiteral("paper at %1,%2 %3x%4 in a shown %5x%6")
                                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                .arg(shown.width()).arg(shown.height())));

        // Nothing but paper along the inside of each edge, short of the rounded corners.
        const int edge = 2 * scale;
        const int corner = 8 * scale;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const bool nearX = x < box.left() + edge || x > box.right() - edge;
                const bool nearY = y < box.top() + edge || y > box.bottom() - edge;
                const bool inCorner = (x < box.left() + corner || x > box.right() - corner) &&
                                      (y < box.top() + corner || y > box.bottom() - corner);
                if ((nearX || nearY) && !inCorner && !IsPaper(picture.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("lettering at %1,%2 against the edge of the box at %3,%4 %5x%6")
                                         .arg(x).arg(y).arg(box.x()).arg(box.y()).arg(box.width())
                                         .arg(box.height())));
            }
    }
};

QTEST_MAIN(MapPictureTest)
#include "MapPictureTest.moc"
