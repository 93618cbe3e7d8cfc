#include "Appearance.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

#include "Language.h"

namespace havlo {

namespace {

// Free faces in place of the design's, which are not ours to ship, alike on
// every machine, so that the texts fit the design's boxes wherever the game runs.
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

// Liberation Sans runs up to 5 % wider than the design's face at these sizes:
// a little narrower, every text keeps to its room, still plainly legible.
constexpr int SansStretch = 95;

// The sizes title bars and task switchers draw; the installed theme gives the rest.
constexpr int IconSizes[] = {16, 32, 48};

} // namespace

void EnsureFaces(Look look)
{
    Typeface& face = TypefaceOf(look);
    if (face.registered)
        return;
    face.registered = true;
    for (const char* file : face.files)
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QFont FontFor(Look look)
{
    QFont font(TypefaceOf(look).family);
    font.setPixelSize(look == Look::Title ? 40 : look == Look::BoldItalic17 || look == Look::Large17 ? 17 : 13);
    // Set for the title too, which would otherwise take the window's stretch.
    font.setStretch(look == Look::Title ? QFont::Unstretched : SansStretch);
    font.setBold(look == Look::Bold || look == Look::BoldItalic17 || look == Look::Title);
    font.setItalic(look == Look::BoldItalic17);
    return font;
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

QPixmap LoadPicture(const QString& path)
{
    const QString spoken = InLanguage(path, LanguageInUse());
    // An icon finds the "@2x" form itself, and draws each for its own density.
    const QIcon picture(QFile::exists(spoken) ? spoken : path);
    const QList<QSize> sizes = picture.availableSizes();
    return sizes.isEmpty() ? QPixmap() : picture.pixmap(sizes.constFirst(), qApp->devicePixelRatio());
}

QIcon GameIcon()
{
    QIcon icon;
    for (int size : IconSizes)
        icon.addFile(QStringLiteral(":/havlo/pictures/icons/hicolor/%1x%1/apps/io.github.havlo.Havlo.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace havlo
