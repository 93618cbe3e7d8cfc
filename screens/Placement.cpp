#include "Placement.h"

#include <algorithm>

namespace havlo {

Fit FitOnScreen(const Design& design, QSize needed, const QMargins& frame, const QRect& monitor, const QRect& area,
                int scrollBar)
{
    const QSize room = area.size().shrunkBy(frame);
    QSize client = (design.clientSize ? design.size : design.size.shrunkBy(frame)).expandedTo(needed).boundedTo(room);
    if (client.height() < needed.height())
        client.setWidth(std::min(std::max(client.width(), needed.width() + scrollBar), room.width()));
    if (client.width() < needed.width())
        client.setHeight(std::min(std::max(client.height(), needed.height() + scrollBar), room.height()));
    const QSize outer = client.grownBy(frame);
    const QPoint at = design.centred ? area.topLeft() + QPoint(std::max(0, area.width() - outer.width()) / 2,
                                                               std::max(0, area.height() - outer.height()) / 2)
                                     : monitor.topLeft() + design.place;
    // Into [from, from + room) along one axis: the far edge first, so that a
    // frame larger than the room keeps its near edge on it.
    const auto onto = [](int start, int length, int from, int room) {
        return std::max(from, std::min(start, from + room - length));
    };
    return {client, {onto(at.x(), outer.width(), area.left(), area.width()),
                     onto(at.y(), outer.height(), area.top(), area.height())}};
}

} // namespace havlo
