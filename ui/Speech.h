#pragma once

#include <QString>

class QLabel;
class QWidget;

// What a screen reader tells of the game's windows besides each control's own
// name: what a window holds, as it opens or comes back, and what changes in it
// while the player stays there.

namespace havlo {

// Readies a window before its controls are made: its labels speak their own
// text alone, and its description tells its labels from its first show on.
void PrepareSpeech(QWidget& window);

// What a window tells as it becomes active, made from its labels: in reading
// order (by lines from the top, each line from the left; a group box as a
// block at its place, its caption first), each line one phrase, the figures
// beside their words as they stand. A label that shows nothing tells
// nothing; a window or group box that holds boxes to fill tells nothing of
// its own, since each box's name says what it asks for.
QString DescriptionOf(const QWidget& window);

// Keeps the description of the label's window current after the game has
// written the label.
void LabelWritten(QLabel& label);

// Tells what the window holds as it becomes active again because the window
// above it hid, where a screen reader may leave that out.
void TellComingBack(QWidget& window);

// Says `text` to the player through the screen reader, in the name of
// `window`, without moving the focus or changing what the window shows.
void Announce(QWidget& window, const QString& text);

} // namespace havlo
