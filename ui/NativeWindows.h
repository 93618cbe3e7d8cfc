#pragma once

class QWidget;

namespace havlo {

// The one thing the game's windows need from the window system beyond what
// Qt gives them: the map's caption is empty by design, and Qt's X11 and
// Windows platforms show the program's name in place of an empty window
// title. (The frames' buttons and borders need nothing here: Qt's window
// flags give the window manager those hints.) The window given is given the
// empty title every time it is shown; on any other platform (offscreen,
// Wayland), nothing is done. One source per system: NativeWindowsX11.cpp,
// NativeWindowsWindows.cpp.
void ShowEmptyCaption(QWidget& window);

} // namespace havlo
