#pragma once

class QWidget;

namespace havlo {

// The map's caption is empty by design, and Qt's X11 and Windows platforms
// show the program's name in place of an empty title: the window is given the
// empty title every time it is shown (elsewhere nothing is done). One source
// per system: NativeWindowsX11.cpp, NativeWindowsWindows.cpp.
void ShowEmptyCaption(QWidget& window);

} // namespace havlo
