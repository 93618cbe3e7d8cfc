#include "Form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWindow>

#include "Appearance.h"
#include "Placement.h"

namespace havlo {

namespace {

Qt::WindowFlags FlagsFor(Border border)
{
    switch (border) {
    case Border::Dialog:
        // The close hint is what lets the player close the window at all:
        // without it Qt's X11 platform takes the close function out of the
        // Motif hints, and a window manager that honours them (metacity,
        // mutter) offers no close button, no Alt+F4 and no "Close" in its
        // menu. With it, such a manager draws a close button on the title
        // bar and leaves out the window menu and the minimise and maximise
        // buttons; openbox, which ignores the Motif hints, frames it as ever.
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case Border::Fixed:
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
               Qt::WindowCloseButtonHint;
    case Border::Sizeable:
        break;
    }
    return Qt::Window;
}

} // namespace

TForm::TForm(FormSpec spec, ControlList controls) : spec_(spec), controls_(std::move(controls))
{
    setObjectName(QString::fromLatin1(spec.name));
    setWindowFlags(FlagsFor(spec.border));
    setWindowTitle(QString::fromUtf8(spec.caption));
    setAccessibleName(QString::fromUtf8(spec.accessibleName ? spec.accessibleName : spec.caption));
    setFont(FontFor(Look::Window));

    const QSize design(spec.size.width, spec.size.height);
    const QSize size = spec.clientSize ? design : design.shrunkBy(NominalFrame);
    if (spec.border == Border::Sizeable)
        resize(size);
    else
        setFixedSize(size);
    if (!spec.centred)
        move(spec.place.left, spec.place.top);
}

void TForm::EnsureBuilt()
{
    if (built_)
        return;
    built_ = true;
    BuildControls(*this, controls_);
    Wire();
}

void TForm::setVisible(bool visible)
{
    if (visible)
        EnsureBuilt();
    QWidget::setVisible(visible);
}

void TForm::ShowForm()
{
    show();
    raise();
    activateWindow();
}

void TForm::HideForm() { hide(); }

// A dialog frame closes with Escape too, as the toolkit's own dialogs do; a key
// a control has used never gets here.
void TForm::keyPressEvent(QKeyEvent* event)
{
    if (spec_.border == Border::Dialog && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!placed_) {
            placed_ = true;
            PlaceOnScreen();
        }
        FitFrame();
        break;
    case QEvent::Move:
        // Until the frame is fitted, a move the window system reports is the
        // player's (or the window manager's own): the window then stays where
        // it has been put.
        if (placed_ && event->spontaneous())
            movedByPlayer_ = true;
        FitFrame();
        break;
    // The first paint after the window manager has framed the window is the
    // first moment its frame is known for sure: the framing need not move or
    // resize the client area.
    case QEvent::Paint:
    case QEvent::Resize:
        FitFrame();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// The window manager's frame once it has told it, the design's until then.
QMargins TForm::KnownFrame() const
{
    const QMargins told = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return told.isNull() ? NominalFrame : told;
}

// The design's place of the outer frame (the title window centred by its
// outer frame), moved only as far as it takes for the player to reach the
// title bar on the screen of the active window: at a high scale the design's
// places may lie off the screen.
void TForm::PlaceOnScreen()
{
    const QWindow* active = QGuiApplication::focusWindow();
    QScreen* screen = active ? active->screen() : this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = KnownFrame();
    const QSize outer = size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint design = spec_.centred ? CentredOn(outer, area) : QPoint(spec_.place.left, spec_.place.top);
    const QPoint place = Reachable(QRect(design, outer), frame.top(), area);
    // Once on the screen, through the native window: the widget's own record
    // of the frame can lag behind the window manager's.
    if (windowHandle() && windowHandle()->isVisible())
        windowHandle()->setFramePosition(place);
    else
        move(place);
}

// Once the window manager has framed the window, the client area is made such
// that the outer frame has the design's size, and the window is placed again
// by its real frame unless the player has moved it.
void TForm::FitFrame()
{
    if (frameFitted_ || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    frameFitted_ = true;
    if (!spec_.clientSize && frame != NominalFrame)
        resize(QSize(spec_.size.width, spec_.size.height).shrunkBy(frame));
    if (!movedByPlayer_)
        PlaceOnScreen();
}

} // namespace havlo
