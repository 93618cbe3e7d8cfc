#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace havlo {

// A window as the design places it: its outer frame's top-left on its monitor
// (or centred), and its outer size or, with `clientSize`, its client area's.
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
// the monitor at `monitor` whose free part (less its panels) is `area`. The
// client area is the design's, never less than the controls need (`needed`),
// so that a larger frame cuts no picture, and no more than `area` leaves inside
// the frame, where the content scrolls instead; a window that scrolls one way
// is a scroll bar (`scrollBar`) larger the other way where there is room, so
// that the bar covers no control. The frame stands at the design's place from
// the monitor's corner, or centred on `area` (an odd remainder half a pixel up
// and left), and moves the least that brings it wholly onto `area`; one larger
// than `area` shows its top-left part. Lengths are logical pixels of `scale`
// device pixels: at a fractional scale the frame lies on `area` in device pixels
// too, however Qt rounds a half, a pixel smaller where no place would put it there.
Fit FitOnScreen(const Design& design, QSize needed, const QMargins& frame, const QRect& monitor, const QRect& area,
                int scrollBar, double scale = 1);

} // namespace havlo
