#include "Appearance.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QResource>
#include <QString>
#include <QWidget>

#include "Layout.h"

namespace havlo {

namespace {

// The design's faces ("MS Sans Serif", "News Gothic MT", "Kelt") are not ours
// to ship; these free faces take their place on every machine alike, so the
// texts fit the design's boxes wherever the game runs.
const QString SansFamily = QStringLiteral("Liberation Sans");
const QString TitleFamily = QStringLiteral("Klaudia");

QFont MakeFont(const QString& family, int pixels, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

void LoadGameFonts()
{
    for (const char* file : {":/havlo/fonts/LiberationSans-Regular.ttf", ":/havlo/fonts/LiberationSans-Bold.ttf",
                             ":/havlo/fonts/LiberationSans-BoldItalic.ttf", ":/havlo/fonts/Klaudia-Bold.ttf"}) {
        // The faces stay in the program's resources for the whole run, so the
        // font database reads them in place: a copy of the files would cost
        // the start-up 1.3 MB and the time to make it.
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
    case Look::HelpButton:
        return MakeFont(SansFamily, 13, true);
    case Look::BoldItalic17:
        return MakeFont(SansFamily, 17, true, true);
    case Look::Large17:
        return MakeFont(SansFamily, 17);
    case Look::Title:
        return MakeFont(TitleFamily, 40, true);
    case Look::Window:
        break;
    }
    return MakeFont(SansFamily, 13);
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

} // namespace havlo
