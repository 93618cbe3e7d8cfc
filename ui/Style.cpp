#include "Style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace havlo {

namespace {

// Contrast as WCAG 2.1 measures it: from 1:1 (the same) to 21:1.
double Luminance(const QColor& colour)
{
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other)
{
    const double a = Luminance(one), b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour nearest `from`, on its way to black or to white, that stands at
// least 3.3:1 against every one of `behind` (above 3:1, so that the drawing's
// rounding never takes it under), or else the one that stands best.
QColor Standing(const QColor& from, const std::vector<QColor>& behind)
{
    const auto weakest = [&behind](const QColor& colour) {
        double least = 21;
        for (const QColor& background : behind)
            least = std::min(least, Contrast(colour, background));
        return least;
    };
    const auto mixed = [&from](double to, double share) {
        const auto channel = [&](double value) { return static_cast<float>(value + (to - value) * share); };
        return QColor::fromRgbF(channel(from.redF()), channel(from.greenF()), channel(from.blueF()));
    };
    constexpr int Steps = 40;
    QColor best = from;
    double bestContrast = weakest(from);
    for (int step = 1; step <= Steps && bestContrast < 3.3; ++step)
        for (const double to : {0.0, 1.0})
            if (const QColor colour = mixed(to, double(step) / Steps); weakest(colour) > bestContrast) {
                best = colour;
                bestContrast = weakest(colour);
            }
    return best;
}

// A frame `width` pixels wide along the inside of `rect`, `corner` pixels
// short of each corner: filled, which costs a paint far less than a stroke.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour, int width, int corner = 0)
{
    const int across = rect.width() - 2 * corner, down = rect.height() - 2 * corner;
    painter.fillRect(rect.left() + corner, rect.top(), across, width, colour);
    painter.fillRect(rect.left() + corner, rect.bottom() + 1 - width, across, width, colour);
    painter.fillRect(rect.left(), rect.top() + corner, width, down, colour);
    painter.fillRect(rect.right() + 1 - width, rect.top() + corner, width, down, colour);
}

// A one-pixel edge over Fusion's outline, whose rounded corners stay Fusion's.
void DrawEdge(QPainter& painter, const QRect& rect, const QColor& colour) { DrawFrame(painter, rect, colour, 1, 1); }

// The focus mark: a ring two pixels wide.
void DrawRing(QPainter& painter, const QRect& rect, const QColor& colour) { DrawFrame(painter, rect, colour, 2); }

// Fusion draws every control; the edges and the focus mark go over it, the mark
// wherever a control has the focus, not by Fusion's rule, which each Qt keeps its own way.
class GameStyle final : public QProxyStyle {
public:
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorRadioButton) { // its focus is marked round its caption, not on its mark
            QStyleOption plain(*option);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
        } else {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
        const QRect& rect = option->rect;
        switch (element) {
        case PE_FrameFocusRect:
            // Over a picture (a fully transparent background) black lined with
            // white: against any colour one of the two stands at 4.5:1 or more.
            if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
                focus && focus->backgroundColor.isValid() && focus->backgroundColor.alpha() == 0) {
                DrawRing(*painter, rect, Qt::black);
                DrawRing(*painter, rect.adjusted(2, 2, -2, -2), Qt::white);
            } else {
                DrawRing(*painter, rect, MarksFor(option->palette).second);
            }
            break;
        case PE_PanelButtonCommand: // Fusion's button draws no focus frame of its own
        case PE_FrameLineEdit:
            DrawEdge(*painter, rect, MarksFor(option->palette).first);
            if (option->state & State_HasFocus)
                DrawRing(*painter, rect.adjusted(1, 1, -1, -1), MarksFor(option->palette).second);
            break;
        case PE_IndicatorRadioButton: { // a circle over Fusion's
            const int side = std::min(rect.width(), rect.height());
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(MarksFor(option->palette).first);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(QRectF(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2,
                                        side, side).adjusted(0.5, 0.5, -0.5, -0.5));
            painter->restore();
            break;
        }
        case PE_FrameGroupBox: { // below the title, as Fusion places it, with 3 pixels more
            const auto* box = qobject_cast<const QGroupBox*>(widget);
            const int title = box && !box->isCheckable() && box->title().isEmpty()
                                  ? 0
                                  : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                             option->fontMetrics.height());
            DrawEdge(*painter, rect.adjusted(0, title + 3, 0, 0), MarksFor(option->palette).first);
            break;
        }
        default:
            break;
        }
    }

private:
    using Key = std::array<QRgb, 4>;
    using Marks = std::pair<QColor, QColor>; // the edge, from the window's colour; the focus mark, from the highlight

    // Worked out once for each set of the palette's colours they depend on.
    const Marks& MarksFor(const QPalette& palette) const
    {
        const auto colour = [&palette](QPalette::ColorRole role) { return palette.color(role).rgba(); };
        const Key key{colour(QPalette::Window), colour(QPalette::Base), colour(QPalette::Button),
                      colour(QPalette::Highlight)};
        if (const auto known = std::ranges::find(marks_, key, &std::pair<Key, Marks>::first); known != marks_.end())
            return known->second;
        const std::vector<QColor> behind = Behind(palette);
        marks_.emplace_back(key, Marks{Standing(palette.color(QPalette::Window), behind),
                                       Standing(palette.color(QPalette::Highlight), behind)});
        return marks_.back().second;
    }
    mutable std::vector<std::pair<Key, Marks>> marks_;

    // What an edge or a focus mark lies on: the window, a text box's field, and
    // a button's face across and down its middle, raised, hovered, pressed, focused.
    std::vector<QColor> Behind(const QPalette& palette) const
    {
        std::set<QRgb> colours{palette.color(QPalette::Window).rgb(), palette.color(QPalette::Base).rgb()};
        QImage face(16, 24, QImage::Format_RGB32);
        for (const State state : {State(State_Raised), State(State_MouseOver), State(State_Sunken),
                                  State_HasFocus | State_KeyboardFocusChange}) {
            QStyleOptionButton option;
            option.palette = palette;
            option.rect = face.rect();
            option.state = State_Enabled | state;
            QPainter painter(&face);
            baseStyle()->drawPrimitive(PE_PanelButtonCommand, &option, &painter);
            for (int y = 1; y < face.height() - 1; ++y)
                colours.insert(face.pixel(face.width() / 2, y));
            for (int x = 1; x < face.width() - 1; ++x)
                colours.insert(face.pixel(x, face.height() / 2));
        }
        return {colours.begin(), colours.end()};
    }
};

} // namespace

void UseGameStyle()
{
    if (!dynamic_cast<GameStyle*>(QApplication::style()))
        QApplication::setStyle(new GameStyle);
}

} // namespace havlo
