#pragma once

namespace havlo {

// The game draws its controls in Qt's Fusion style with two things more,
// drawn over Fusion's own, in the game's light look and in whatever look the
// desktop gives through Qt's platform theme (a dark one too), every colour
// taken from the palette and worked out once for it:
// - the edges of text boxes, buttons, radio marks and group boxes stand at
//   least 3:1 against the window behind them;
// - the control that holds the focus shows a mark 2 pixels wide, at least
//   3:1 against what it covers, from the moment its window opens, not only
//   once a key has been pressed, as Fusion has it. A focus frame whose
//   background colour is fully transparent lies over a picture, whose
//   colours it cannot know: it is black lined with white.
// Every size is Fusion's, so no control moves. Set on the application once,
// before the first window is made; a later call does nothing.
void UseGameStyle();

} // namespace havlo
