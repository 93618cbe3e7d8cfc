#include "Appearance.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QResource>
#include <QSize>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <vector>

#include "Layout.h"

namespace havlo {

namespace {

// The design's faces ("MS Sans Serif", "News Gothic MT", "Kelt") are not ours
// to ship; these free faces take their place on every machine alike, so the
// texts fit the design's boxes wherever the game runs.
struct Typeface {
    QString family;
    std::vector<const char*> files;
    bool registered = false;
};

Typeface& TypefaceOf(Look look)
{
    static Typeface sans{QStringLiteral("Liberation Sans"),
                         {":/havlo/fonts/LiberationSans-Regular.ttf", ":/havlo/fonts/LiberationSans-Bold.ttf",
                          ":/havlo/fonts/LiberationSans-BoldItalic.ttf"}};
    static Typeface title{QStringLiteral("Klaudia"), {":/havlo/fonts/Klaudia-Bold.ttf"}};
    return look == Look::Title ? title : sans;
}

// The design's widths are its own face's measures of its texts, and Liberation
// Sans runs up to 5 % wider at these sizes: drawn a little narrower, every
// text keeps to its room and clear of its neighbour, still plainly legible.
constexpr int SansStretch = 95;

QFont MakeFont(Look look, int pixels, bool bold = false, bool italic = false)
{
    QFont font(TypefaceOf(look).family);
    font.setPixelSize(pixels);
    // Set for the title too, which would otherwise take the window's stretch.
    font.setStretch(look == Look::Title ? QFont::Unstretched : SansStretch);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Window icons the program carries, smallest first; the installed theme has more.
constexpr int IconSizes[] = {16, 32, 48, 64, 128};

QString IconFile(int size)
{
    return QStringLiteral(":/havlo/pictures/icons/hicolor/%1x%1/apps/io.github.havlo.Havlo.png").arg(size);
}

// Qt's own icon decodes every file it is given at once, and QIcon::fromTheme
// searches the icon theme before the title's first frame: 29 M instructions
// of the game's 110 M under xcb (callgrind, against 79 M for the least Qt
// program that shows the title's picture and words). The window icon is
// needed only when a native window is made (never offscreen), so this one
// decodes a size when it is asked for; xcb then asks for every carried size,
// 5 M instructions. The installed theme still gives the desktop's menus and
// task bar every size.
class CarriedIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int carried = Nearest(size);
        QPixmap& decoded = decoded_[carried];
        if (decoded.isNull())
            decoded = QPixmap(IconFile(carried));
        const QSize given = Given(carried, size);
        if (decoded.size() == given)
            return decoded;
        return decoded.scaled(given, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return Given(Nearest(size), size); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int carried : IconSizes)
            sizes.append(QSize(carried, carried));
        return sizes;
    }
    QIconEngine* clone() const override { return new CarriedIconEngine(*this); }
    QString key() const override { return QStringLiteral("havlo-carried"); }

private:
    // The smallest carried size that covers the request, else the largest.
    static int Nearest(const QSize& size)
    {
        const int wanted = std::max(size.width(), size.height());
        for (int carried : IconSizes)
            if (carried >= wanted)
                return carried;
        return IconSizes[std::size(IconSizes) - 1];
    }

    // Scaled down to the request, never up.
    static QSize Given(int carried, const QSize& size)
    {
        const QSize whole(carried, carried);
        return size.isEmpty() ? whole : whole.scaled(size, Qt::KeepAspectRatio).boundedTo(whole);
    }

    QHash<int, QPixmap> decoded_;
};

} // namespace

void EnsureFaces(Look look)
{
    Typeface& face = TypefaceOf(look);
    if (face.registered)
        return;
    face.registered = true;
    for (const char* file : face.files) {
        // The faces stay in the program's resources for the whole run, so the
        // font database reads them in place: a copy of the files would cost
        // memory and the time to make it.
        const QResource font(QString::fromLatin1(file));
        const auto* bytes = reinterpret_cast<const char*>(font.data());
        const QByteArray data = font.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(bytes, static_cast<qsizetype>(font.size()))
                                    : font.uncompressedData();
        QFontDatabase::addApplicationFontFromData(data);
    }
}

QFont FontFor(Look look)
{
    switch (look) {
    case Look::Bold:
        return MakeFont(look, 13, true);
    case Look::BoldItalic17:
        return MakeFont(look, 17, true, true);
    case Look::Large17:
        return MakeFont(look, 17);
    case Look::Title:
        return MakeFont(look, 40, true);
    case Look::Window:
        break;
    }
    return MakeFont(look, 13);
}

void ApplyLook(QWidget& widget, Look look)
{
    if (look == Look::Window)
        return; // the control takes the window's own font
    widget.setFont(FontFor(look));
    if (look == Look::Title) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, QColor(0xd0, 0x10, 0x10));
        palette.setColor(QPalette::ButtonText, QColor(0xd0, 0x10, 0x10));
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::Button, Qt::black);
        widget.setPalette(palette);
        widget.setAutoFillBackground(true);
    }
}

QIcon GameIcon() { return QIcon(new CarriedIconEngine); }

} // namespace havlo
