#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace havlo {

// The top-left of an outer frame of `frame` size centred on `area`; an odd
// remainder leaves the frame half a pixel left of or above the centre.
QPoint CentredOn(QSize frame, const QRect& area);

// The client area of a window whose design gives `design` as its outer size
// (or, with `clientSize`, as its client area's), in a frame of `frame`, whose
// controls need `needed`: never less than they need, so that a frame larger
// than the design's cuts no picture, and no more than `area` (the free part of
// a screen) leaves inside the frame, where the content scrolls instead.
QSize ClientArea(QSize design, bool clientSize, const QMargins& frame, QSize needed, const QRect& area);

// Where an outer frame at `frame` is put so that the whole of it lies on
// `area` (the free part of a screen): a frame on the area stays where it is,
// any other moves the least distance that brings it onto the area. A frame
// larger than the area (which the game sizes to fit first) shows its
// top-left part.
QPoint OnArea(const QRect& frame, const QRect& area);

} // namespace havlo
