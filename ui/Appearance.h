#pragma once

class QFont;
class QIcon;
class QPixmap;
class QString;
class QWidget;

namespace havlo {

// The text styles of the game's windows.
enum class Look {
    Window,       // "MS Sans Serif", 13 pixels: every window's own font
    Bold,         // also the design's bold "News Gothic MT" of the "?" buttons
    BoldItalic17,
    Large17,
    Title,        // red "Kelt", 40 pixels, on black
};

// Registers the faces of this look the first time one of its texts is laid
// out, so that the title's start-up reads no other. Needs the application object.
void EnsureFaces(Look look);

QFont FontFor(Look look);

// Font and colours of a control of the given look.
void ApplyLook(QWidget& widget, Look look);

// A picture of the game's resources in the player's language where it has
// words ("map_da.png"), at twice the density its "@2x" form, sized as the plain one.
QPixmap LoadPicture(const QString& path);

// The game's window icon, in the sizes the program carries.
QIcon GameIcon();

} // namespace havlo
