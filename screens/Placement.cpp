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

QPoint Reachable(const QRect& frame, int titleBar, const QRect& area)
{
    // One past the area's last column and row.
    const int areaRight = area.left() + area.width();
    const int areaBottom = area.top() + area.height();

    int left = frame.left();
    if (left < area.left())
        left = area.left();
    else if (left >= areaRight)
        left = std::max(area.left(), areaRight - frame.width());

    int top = frame.top();
    if (top + titleBar > areaBottom)
        top = areaBottom - titleBar;
    if (top < area.top())
        top = area.top();
    return {left, top};
}

} // namespace havlo
