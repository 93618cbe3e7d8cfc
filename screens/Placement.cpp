#include "Placement.h"

#include <algorithm>

namespace havlo {

Fit FitOnScreen(const Design& design, QSize needed, const QMargins& frame, const QRect& area)
{
    const QSize wanted = (design.clientSize ? design.size : design.size.shrunkBy(frame)).expandedTo(needed);
    const QSize client = wanted.boundedTo(area.size().shrunkBy(frame));
    const QSize outer = client.grownBy(frame);
    const QPoint at = design.centred ? area.topLeft() + QPoint(std::max(0, area.width() - outer.width()) / 2,
                                                               std::max(0, area.height() - outer.height()) / 2)
                                     : design.place;
    // Into [from, from + room) along one axis: the far edge first, so that a
    // frame larger than the room keeps its near edge on it.
    const auto onto = [](int start, int length, int from, int room) {
        return std::max(from, std::min(start, from + room - length));
    };
    return {client, {onto(at.x(), outer.width(), area.left(), area.width()),
                     onto(at.y(), outer.height(), area.top(), area.height())}};
}

} // namespace havlo
