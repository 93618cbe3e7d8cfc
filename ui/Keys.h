#pragma once

class QAbstractButton;
class QKeyEvent;
class QWidget;

// The game's keys act as they come up, never while held: a screen reader
// that reads the keys as well says what becomes active only once they are up.

namespace havlo {

// Return and Enter, and Space where `withSpace`, put the button down; the
// release, once it is down, presses it; a held key repeats nothing. False for
// any other key, which the button's own handler takes.
bool PressKey(QAbstractButton& button, QKeyEvent& event, bool withSpace);

// The window closes with Escape as the key comes up, where `withEscape` (a
// key a control has used never gets there); closed by the window manager
// (Alt+F4), it hides once Shift, Ctrl, Alt and the logo key are up.
void CloseOnKeysUp(QWidget& window, bool withEscape);

} // namespace havlo
