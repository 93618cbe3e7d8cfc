#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace havlo {

// The top-left of an outer frame of `frame` size centred on `area`; an odd
// remainder leaves the frame half a pixel left of or above the centre.
QPoint CentredOn(QSize frame, const QRect& area);

// Where an outer frame at `frame`, with a title bar `titleBar` pixels high
// across its top, is put so that the player can reach the bar on `area` (the
// free part of a screen). A frame whose bar has its left end and its whole
// height on the area stays where it is; otherwise it moves the least distance
// that brings the bar's left end and as much of the bar as fits onto the area.
// A frame larger than the area shows its top-left part.
QPoint Reachable(const QRect& frame, int titleBar, const QRect& area);

} // namespace havlo
