#include "Appearance.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QPalette>
#include <QResource>
#include <QString>
#include <QWidget>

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

QIcon GameIcon()
{
    // The installed theme has every size; a game run from its build folder
    // still shows its own.
    return QIcon::fromTheme(QStringLiteral("io.github.havlo.Havlo"),
                            QIcon(QStringLiteral(":/havlo/pictures/icons/hicolor/128x128/apps/io.github.havlo.Havlo.png")));
}

} // namespace havlo
