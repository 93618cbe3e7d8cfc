#pragma once

class QFont;
class QIcon;
class QWidget;

namespace havlo {

enum class Look;

// Registers the faces that texts of this look are drawn in, the first time a
// text of the look is about to be laid out: the title needs only its own face,
// so the start-up reads no other. Needs the application object.
void EnsureFaces(Look look);

QFont FontFor(Look look);

// Font and colours of a control of the given look.
void ApplyLook(QWidget& widget, Look look);

// The game's window icon, in the sizes the program carries.
QIcon GameIcon();

} // namespace havlo
