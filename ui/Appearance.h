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

// Registers the faces that texts of this look are drawn in, the first time a
// text of the look is about to be laid out: the title needs only its own face,
// so the start-up reads no other. Needs the application object.
void EnsureFaces(Look look);

QFont FontFor(Look look);

// Font and colours of a control of the given look.
void ApplyLook(QWidget& widget, Look look);

// A picture of the game's resources, in the player's language where it has
// words ("map_da.png" for "map.png"), as sharp as the screen can show it: on
// a screen of twice the pixel density its "@2x" form. Its size in the
// design's pixels is the plain picture's.
QPixmap LoadPicture(const QString& path);

// The game's window icon, in the sizes the program carries.
QIcon GameIcon();

} // namespace havlo
