#include "Placement.h"

#include <algorithm>

namespace havlo {

QPoint CentredOn(QSize frame, const QRect& area)
{
    const auto start = [](int from, int room, int length) {
        const int spare = room - length;
        // Rounded down, so that a frame wider than the area is off by its half
        // pixel the same way as a narrower one.
        return from + (spare >= 0 ? spare / 2 : (spare - 1) / 2);
    };
    return {start(area.left(), area.width(), frame.width()), start(area.top(), area.height(), frame.height())};
}

QSize ClientArea(QSize design, bool clientSize, const QMargins& frame, QSize needed, const QRect& area)
{
    const QSize wanted = (clientSize ? design : design.shrunkBy(frame)).expandedTo(needed);
    return wanted.boundedTo(area.size().shrunkBy(frame));
}

QPoint OnArea(const QRect& frame, const QRect& area)
{
    // Into [from, from + room) along one axis: the far edge first, so that a
    // frame larger than the room keeps its near edge on it.
    const auto start = [](int at, int length, int from, int room) {
        return std::max(from, std::min(at, from + room - length));
    };
    return {start(frame.left(), frame.width(), area.left(), area.width()),
            start(frame.top(), frame.height(), area.top(), area.height())};
}

} // namespace havlo
