#pragma once

class QWidget;

// The game's windows, topmost first, as the game raised them or the player
// activated them (not every platform lets the game read the window manager's
// order), and the keyboard's return to the topmost as the one above it hides.

namespace havlo {

void ToTop(QWidget& window);
void Forget(QWidget& window); // as it is destroyed
bool IsTopmost(const QWidget& window);

// Once the handler that hid a window has run, the topmost window still shown
// becomes active and then tells what it holds (TellComingBack).
void HandOverLater();

// The window has become active: it is the topmost now.
void Activated(QWidget& window);

} // namespace havlo
