#pragma once

namespace havlo {

// Qt's Fusion style, in any look the desktop gives (a dark one too), with two
// things drawn over it in colours worked out once per palette: edges of text
// boxes, buttons, radio marks and group boxes at least 3:1 against the window,
// and a focus mark 2 pixels wide, at least 3:1 against what it covers, from the
// moment a window opens (over a picture, black lined with white). Every size
// is Fusion's. Set once, before the first window is made; a later call does nothing.
void UseGameStyle();

} // namespace havlo
