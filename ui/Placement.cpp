#include "Placement.h"

#include <algorithm>
#include <cmath>

namespace havlo {

namespace {

// At a fractional scale Qt rounds each size and place it is given to the
// nearest device pixel, a half either way (Low, High), and the logical sizes it
// tells are themselves rounded, so they are taken on the safe side: an edge the
// frame must stay within inward, a frame's width outward.
struct DevicePixels {
    double scale;
    bool fractional = scale != std::floor(scale);
    int Low(int logical) const { return static_cast<int>(std::ceil(logical * scale - 0.5)); }
    int High(int logical) const { return static_cast<int>(std::floor(logical * scale + 0.5)); }
    // The most device pixels that a logical width rounded from.
    int Most(int logical) const
    {
        return fractional ? static_cast<int>(std::ceil((logical + 0.5) * scale)) - 1 : High(logical);
    }
    // The fewest.
    int Fewest(int logical) const
    {
        return fractional ? static_cast<int>(std::ceil((logical - 0.5) * scale)) : High(logical);
    }
    // The longest logical length that is no more than `device` pixels.
    int Within(int device) const
    {
        int logical = std::max(0, static_cast<int>(std::floor(device / scale)));
        while (High(logical + 1) <= device)
            ++logical;
        while (logical > 0 && High(logical) > device)
            --logical;
        return logical;
    }
};

} // namespace

Fit FitOnScreen(const Design& design, QSize needed, const QMargins& frame, const QRect& monitor, const QRect& area,
                int scrollBar, double scale)
{
    const DevicePixels device{scale};
    const QPoint corner = monitor.topLeft(); // the same in logical and in device pixels
    // The free part of the monitor, in device pixels from its corner.
    const int fromX = device.Most(area.left() - corner.x()), toX = device.Fewest(area.right() + 1 - corner.x());
    const int fromY = device.Most(area.top() - corner.y()), toY = device.Fewest(area.bottom() + 1 - corner.y());
    QSize room(device.Within(toX - fromX - device.Most(frame.left()) - device.Most(frame.right())),
               device.Within(toY - fromY - device.Most(frame.top()) - device.Most(frame.bottom())));

    // Into [from, from + room): the far edge first, so that a larger frame keeps its near edge on it.
    const auto onto = [](int start, int length, int from, int room) {
        return std::max(from, std::min(start, from + room - length));
    };
    // The same in device pixels, from a logical place: false where no
    // logical place puts the frame wholly within [from, to).
    const auto ontoDevice = [&](int& place, int origin, int near, int client, int far, int from, int to) {
        const int length = device.Most(near) + device.High(client) + device.Most(far);
        const auto start = [&](int logical) { return device.Low(logical - origin); };
        const auto end = [&](int logical) { return device.High(logical - origin) + length; };
        while (end(place) > to && start(place) > from)
            --place;
        while (start(place) < from)
            ++place;
        return end(place) <= to;
    };
    for (;;) {
        QSize client =
            (design.clientSize ? design.size : design.size.shrunkBy(frame)).expandedTo(needed).boundedTo(room);
        if (client.height() < needed.height())
            client.setWidth(std::min(std::max(client.width(), needed.width() + scrollBar), room.width()));
        if (client.width() < needed.width())
            client.setHeight(std::min(std::max(client.height(), needed.height() + scrollBar), room.height()));
        const QSize outer = client.grownBy(frame);
        const QPoint at = design.centred ? area.topLeft() + QPoint(std::max(0, area.width() - outer.width()) / 2,
                                                                   std::max(0, area.height() - outer.height()) / 2)
                                         : corner + design.place;
        QPoint place(onto(at.x(), outer.width(), area.left(), area.width()),
                     onto(at.y(), outer.height(), area.top(), area.height()));
        // Where device pixels leave no logical place, the client is a pixel smaller that way.
        const bool acrossFits =
            ontoDevice(place.rx(), corner.x(), frame.left(), client.width(), frame.right(), fromX, toX);
        const bool downFits =
            ontoDevice(place.ry(), corner.y(), frame.top(), client.height(), frame.bottom(), fromY, toY);
        if ((acrossFits || room.width() <= 0) && (downFits || room.height() <= 0))
            return {client, place};
        if (!acrossFits)
            room.rwidth() -= 1;
        if (!downFits)
            room.rheight() -= 1;
    }
}

} // namespace havlo
