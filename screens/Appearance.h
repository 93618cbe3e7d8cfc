#pragma once

class QFont;
class QWidget;

namespace havlo {

enum class Look;

// Registers the game's own fonts and maps the design's font names onto them.
// Call once, after the application object exists.
void LoadGameFonts();

QFont FontFor(Look look);

// Font and colours of a control of the given look.
void ApplyLook(QWidget& widget, Look look);

} // namespace havlo
