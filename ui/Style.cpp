#include "Style.h"

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <initializer_list>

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

QColor Mixed(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// The colour nearest `from`, on its way to black or to white, that stands at
// least `ratio` against every one of `behind`; the palette's own colour where
// it already does. A palette whose backgrounds are light and dark at once
// may allow none: then the one that stands best.
QColor Standing(const QColor& from, std::initializer_list<QColor> behind, double ratio)
{
    const auto weakest = [behind](const QColor& colour) {
        double least = 21;
        for (const QColor& background : behind)
            least = std::min(least, Contrast(colour, background));
        return least;
    };
    constexpr int Steps = 40;
    QColor best = from;
    double bestContrast = weakest(from);
    for (int step = 0; step <= Steps; ++step)
        for (const QColor& end : {QColor(Qt::black), QColor(Qt::white)}) {
            const QColor colour = Mixed(from, end, static_cast<double>(step) / Steps);
            const double contrast = weakest(colour);
            if (contrast >= ratio)
                return colour;
            if (contrast > bestContrast) {
                best = colour;
                bestContrast = contrast;
            }
        }
    return best;
}

// A little above the 3:1 asked of a control's boundary and of a focus mark,
// so that rounding in the drawing never takes it under.
constexpr double EdgeContrast = 3.3;

// The darkest a button's face is drawn: pressed, or at the foot of its shading.
QColor ButtonShade(const QPalette& palette) { return palette.color(QPalette::Button).darker(110); }

// The edge of a control: against the window it stands on and the field or
// face it closes in.
QColor EdgeColour(const QPalette& palette)
{
    return Standing(palette.color(QPalette::Window),
                    {palette.color(QPalette::Window), palette.color(QPalette::Base), palette.color(QPalette::Button),
                     ButtonShade(palette)},
                    EdgeContrast);
}

// The focus mark, in the palette's highlight where that stands out enough
// against the window, the text fields and the buttons it lies on.
QColor FocusColour(const QPalette& palette)
{
    return Standing(palette.color(QPalette::Highlight),
                    {palette.color(QPalette::Window), palette.color(QPalette::Base), palette.color(QPalette::Button),
                     ButtonShade(palette)},
                    EdgeContrast);
}

// Corners as round as Fusion's.
constexpr qreal Rounding = 2.0;

// A one-pixel edge along the inside of `rect`, its straight runs on whole pixels.
void DrawEdge(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), Rounding, Rounding);
}

// A ring two pixels wide along the inside of `rect`.
void DrawRing(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
}

// Fusion leaves this much room above a group box's frame beyond its title.
constexpr int GroupBoxTitleGap = 3;

class GameStyle final : public QProxyStyle {
public:
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_FrameFocusRect:
            return DrawFocusMark(*option, *painter);
        case PE_PanelButtonCommand:
            return DrawButtonPanel(*option, *painter);
        case PE_FrameLineEdit:
            return DrawTextBoxFrame(*option, *painter);
        case PE_IndicatorRadioButton:
            return DrawRadioMark(*option, *painter);
        case PE_FrameGroupBox:
            return DrawGroupBoxFrame(*option, *painter, widget);
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

private:
    // Drawn whenever the control holds the focus, keyboard or not. Over a
    // picture, whose colours the mark cannot know (a background colour that
    // is fully transparent), it is black lined with white: against any colour
    // one of the two stands at 4.5:1 or more.
    static void DrawFocusMark(const QStyleOption& option, QPainter& painter)
    {
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
        painter.save();
        if (focus && focus->backgroundColor.isValid() && focus->backgroundColor.alpha() == 0) {
            DrawRing(painter, option.rect, Qt::black);
            DrawRing(painter, option.rect.adjusted(2, 2, -2, -2), Qt::white);
        } else {
            DrawRing(painter, option.rect, FocusColour(option.palette));
        }
        painter.restore();
    }

    static void DrawButtonPanel(const QStyleOption& option, QPainter& painter)
    {
        const QColor face = option.palette.color(QPalette::Button);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        if (option.state & (State_Sunken | State_On)) {
            painter.setBrush(ButtonShade(option.palette));
        } else {
            QLinearGradient gradient(option.rect.topLeft(), option.rect.bottomLeft());
            const bool over = (option.state & State_MouseOver) && (option.state & State_Enabled);
            gradient.setColorAt(0, face.lighter(over ? 110 : 104));
            gradient.setColorAt(1, face.darker(over ? 102 : 106)); // lighter than ButtonShade
            painter.setBrush(gradient);
        }
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(option.rect), Rounding, Rounding);
        DrawEdge(painter, option.rect, EdgeColour(option.palette));
        if (option.state & State_HasFocus) // Fusion's button draws no focus frame of its own
            DrawRing(painter, option.rect.adjusted(1, 1, -1, -1), FocusColour(option.palette));
        painter.restore();
    }

    // Fusion has filled the field; a text box that holds the focus shows the
    // mark inside its edge.
    static void DrawTextBoxFrame(const QStyleOption& option, QPainter& painter)
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        DrawEdge(painter, option.rect, EdgeColour(option.palette));
        if (option.state & State_HasFocus)
            DrawRing(painter, option.rect.adjusted(1, 1, -1, -1), FocusColour(option.palette));
        painter.restore();
    }

    static void DrawRadioMark(const QStyleOption& option, QPainter& painter)
    {
        const int side = std::min(option.rect.width(), option.rect.height());
        const QRectF circle(option.rect.x() + (option.rect.width() - side) / 2,
                            option.rect.y() + (option.rect.height() - side) / 2, side, side);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor field = option.palette.color(QPalette::Base);
        painter.setBrush(option.state & State_Sunken ? field.darker(110) : field);
        painter.setPen(QPen(EdgeColour(option.palette), 1));
        painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
        if (option.state & State_On) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(option.palette.color(QPalette::Text));
            const qreal inset = side * 0.3;
            painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
        }
        painter.restore();
    }

    // Below the title, as Fusion places it.
    void DrawGroupBoxFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const
    {
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int titleHeight = box && !box->isCheckable() && box->title().isEmpty()
                                    ? 0
                                    : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, &option, widget),
                                               option.fontMetrics.height());
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        DrawEdge(painter, option.rect.adjusted(0, titleHeight + GroupBoxTitleGap, 0, 0),
                 EdgeColour(option.palette));
        painter.restore();
    }
};

} // namespace

void UseGameStyle()
{
    if (!dynamic_cast<GameStyle*>(QApplication::style()))
        QApplication::setStyle(new GameStyle);
}

} // namespace havlo
