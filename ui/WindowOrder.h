#pragma once

class QWidget;

// The order of the game's windows, topmost first, as far as the game has
// raised them or the player has activated them (the window manager's own
// stacking order is not the game's to read on every platform), and the
// keyboard's return to the topmost one as the window above it hides.

namespace havlo {

void ToTop(QWidget& window);
void Forget(QWidget& window); // as it is destroyed
bool IsTopmost(const QWidget& window);

// Once the handler that hid a window has run, the topmost window that still
// shows becomes active, and tells what it holds once it is (TellComingBack).
void HandOverLater();

// The window has become active: it is the topmost now.
void Activated(QWidget& window);

} // namespace havlo
