#include "Form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QWindow>

#include "Appearance.h"
#include "Language.h"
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
    setWindowTitle(QCoreApplication::translate(WindowWords, spec.caption));
    setAccessibleName(
        QCoreApplication::translate(WindowWords, spec.accessibleName ? spec.accessibleName : spec.caption));
    setFont(FontFor(Look::Window));

    const QSize design(spec.size.width, spec.size.height);
    SetClientSize(spec.clientSize ? design : design.shrunkBy(NominalFrame));
    if (!spec.centred)
        move(spec.place.left, spec.place.top);
}

void TForm::EnsureBuilt()
{
    if (built_)
        return;
    built_ = true;
    // The scroll area and the canvas draw nothing of their own: the window's
    // background shows through, as it would with the controls on the window.
    // Made with the controls, so that the sixteen windows hidden at start-up
    // cost the title nothing.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus); // the controls keep the design's focus chain
    scroll_->setWidgetResizable(true);    // a window larger than the design leaves the controls at its top left
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setGeometry(rect());
    canvas_ = new QWidget;
    scroll_->setWidget(canvas_);
    canvas_->setAutoFillBackground(false);
    const QSize design(spec_.size.width, spec_.size.height);
    canvas_->setMinimumSize(spec_.clientSize ? design : design.shrunkBy(NominalFrame));
    BuildControls(*canvas_, controls_);
    // A control that reaches past the design's client area is never cut.
    const QRect extent = canvas_->childrenRect();
    canvas_->setMinimumSize(canvas_->minimumSize().expandedTo(QSize(extent.right() + 1, extent.bottom() + 1)));
    Wire();
}

// A window is sized and placed before its first show makes its native
// window: a native window moved between its making and its mapping is mapped
// where it was made, under openbox at the screen's top-left corner.
void TForm::setVisible(bool visible)
{
    if (visible) {
        EnsureBuilt();
        if (!placed_) {
            placed_ = true;
            SizeAndPlace();
        }
    }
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
        FitFrame(false);
        break;
    // A move before the frame is fitted is the framing's, which the fitting
    // places again; the fitting is done once, so a later move, the player's
    // or the window manager's own, leaves the window where it has been put.
    case QEvent::Move:
        FitFrame(false);
        break;
    // The first paint after the window manager has framed the window is the
    // first moment its frame is known for sure: the framing need not move or
    // resize the client area. A window that is painted unframed has no window
    // manager to frame it.
    case QEvent::Paint:
        FitFrame(true);
        break;
    case QEvent::Resize:
        if (scroll_)
            scroll_->setGeometry(rect());
        FitFrame(false);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// A sizeable window can be made larger or smaller by the player; the others
// keep the size they are given.
void TForm::SetClientSize(QSize client)
{
    if (spec_.border == Border::Sizeable)
        resize(client);
    else
        setFixedSize(client);
}

// The window manager's frame once it has told it, the design's until then.
QMargins TForm::KnownFrame() const
{
    if (frame_)
        return *frame_;
    const QMargins told = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return told.isNull() ? NominalFrame : told;
}

// The window takes its size on the screen of the active window, then its
// place: the design's place of the outer frame (the title window centred by
// its outer frame), moved only as far as it takes for the whole frame to lie
// on the screen's free area.
void TForm::SizeAndPlace()
{
    const QWindow* active = QGuiApplication::focusWindow();
    QScreen* screen = active ? active->screen() : this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = KnownFrame();
    const QRect area = screen->availableGeometry();
    const QSize client =
        ClientArea(QSize(spec_.size.width, spec_.size.height), spec_.clientSize, frame, canvas_->minimumSize(), area);
    SetClientSize(client);
    const QSize outer = client.grownBy(frame);
    const QPoint design = spec_.centred ? CentredOn(outer, area) : QPoint(spec_.place.left, spec_.place.top);
    const QPoint place = OnArea(QRect(design, outer), area);
    // Once on the screen, through the native window: the widget's own record
    // of the frame can lag behind the window manager's.
    if (windowHandle() && windowHandle()->isVisible())
        windowHandle()->setFramePosition(place);
    else
        move(place);
}

// Once the window manager has framed the window (or it is painted without a
// frame), the window is sized and placed again by its real frame.
void TForm::FitFrame(bool painted)
{
    if (frame_ || !windowHandle())
        return;
    const QMargins told = windowHandle()->frameMargins();
    if (told.isNull() && !painted)
        return;
    frame_ = told;
    SizeAndPlace();
}

} // namespace havlo
