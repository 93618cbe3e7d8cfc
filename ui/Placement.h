#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace havlo {

// A window as the design places it: the top-left of its outer frame on its
// monitor, and either the outer frame's size or, with `clientSize`, the
// client area's. A centred window is centred on its monitor instead of placed.
struct Design {
    QPoint place{};
    QSize size{};
    bool clientSize = false;
    bool centred = false;
};

// The size of a window's client area, and the top-left of its outer frame.
struct Fit {
    QSize client{};
    QPoint place{};
    bool operator==(const Fit&) const = default;
};

// The one rule that sizes and places every window, in a frame of `frame`, on
// a monitor of the desktop at `monitor` whose free part (less its panels) is
// `area`. The client area is the design's, never less than the controls
// need (`needed`), so that a frame larger than the design's cuts no picture,
// and no more than `area` leaves inside the frame, where the content scrolls
// instead. A window that must scroll one way is larger the other way by a
// scroll bar (`scrollBar` wide), where `area` has the room, so that the bar
// covers no control and it need not scroll both ways. The frame stands at
// the design's place from the monitor's top-left corner, or centred on
// `area` (an odd remainder leaves it half a pixel left of or above the
// centre), and moves the least distance that brings it wholly onto `area`; a
// frame larger than `area` shows its top-left part.
//
// Every length is in logical pixels, which stand for `scale` device pixels
// each: at a fractional scale the frame lies wholly on `area` in device
// pixels too, whichever way Qt rounds a half pixel, and is a pixel smaller
// where no logical place would put it there.
Fit FitOnScreen(const Design& design, QSize needed, const QMargins& frame, const QRect& monitor, const QRect& area,
                int scrollBar, double scale = 1);

} // namespace havlo
