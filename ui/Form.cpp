#include "Form.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "Keys.h"
#include "Language.h"
#include "Placement.h"
#include "Speech.h"
#include "WindowOrder.h"

namespace havlo {

namespace {

Qt::WindowFlags FlagsFor(Border border)
{
    switch (border) {
    case Border::Dialog:
        // Without the close hint Qt's X11 platform takes the close function
        // out of the Motif hints, and metacity or mutter then offer no close
        // button, no Alt+F4 and no "Close". Not Qt::Dialog: Qt makes a dialog
        // without a parent transient for the whole program, which GNOME keeps
        // above every other window of the game.
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case Border::Fixed:
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
               Qt::WindowCloseButtonHint;
    case Border::Sizeable:
        break;
    }
    return Qt::Window;
}

// The frame the window manager last gave a window of each border: the next
// window of that border is sized and placed in it from the start, so that
// the framing moves it no more. The design's frame until one is framed.
QMargins& FrameOf(Border border)
{
    static std::array<QMargins, 3> frames{NominalFrame, NominalFrame, NominalFrame};
    return frames[static_cast<std::size_t>(border)];
}

// The monitor a window opens on: the active window's, as a desktop places a
// program's later windows; for the title, centred as the first window, and
// where there is no active window, the one under the pointer, where the
// player is; else the primary one.
QScreen* MonitorFor(bool centred)
{
    if (const QWindow* active = QGuiApplication::focusWindow(); active && !centred)
        return active->screen();
    if (QScreen* pointed = QGuiApplication::screenAt(QCursor::pos()))
        return pointed;
    return QGuiApplication::primaryScreen();
}

} // namespace

TForm::TForm(FormSpec spec, ControlList controls) : spec_(spec), controls_(std::move(controls))
{
    PrepareSpeech(*this); // before a screen reader first meets the window
    setObjectName(QString::fromLatin1(spec.name));
    setWindowFlags(FlagsFor(spec.border));
    setWindowTitle(QCoreApplication::translate(WindowWords, spec.caption));
    setAccessibleName(
        QCoreApplication::translate(WindowWords, spec.accessibleName ? spec.accessibleName : spec.caption));
    setFont(FontFor(Look::Window));
    CloseOnKeysUp(*this, spec.border == Border::Dialog || spec.closesWithEscape);
}

TForm::~TForm() { Forget(*this); }

void TForm::EnsureBuilt()
{
    if (scroll_)
        return;
    // The scroll area and the canvas draw nothing of their own: the window's
    // background shows through, as it would with the controls on the window.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus); // the controls keep the design's focus chain
    scroll_->setWidgetResizable(true);    // a window larger than the design leaves the controls at its top left
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->resize(size());
    canvas_ = new QWidget;
    scroll_->setWidget(canvas_);
    canvas_->setAutoFillBackground(false); // which setWidget turns on
    BuildControls(*canvas_, controls_);
    // The design's client area, and more where a control reaches past it,
    // which is never cut.
    const QSize design(spec_.size.width, spec_.size.height);
    const QRect extent = canvas_->childrenRect();
    canvas_->setMinimumSize((spec_.clientSize ? design : design.shrunkBy(NominalFrame))
                                .expandedTo(QSize(extent.right() + 1, extent.bottom() + 1)));
    Wire();
}

// A window is sized and placed before its first show makes its native
// window: a native window moved between its making and its mapping is mapped
// where it was made, under openbox at the screen's top-left corner. Where the
// platform knows the frame once the window is made, it is fitted to it at
// once; an X11 window manager tells it as it frames the window, which moves it.
void TForm::setVisible(bool visible)
{
    const bool first = visible && !shown_;
    if (first) {
        shown_ = true;
        EnsureBuilt();
        FitTo(FrameOf(spec_.border));
    }
    const bool opens = visible && !isVisible();
    // The window the player is in, even where a window manager's grab has
    // taken the keyboard from it for a moment (metacity's, for Alt+F4).
    const bool wasActive = !visible && isVisible() && (isActiveWindow() || IsTopmost(*this));
    QWidget::setVisible(visible);
    if (first)
        TakeFrame();
    // On a small screen the first focus may lie outside what shows: Qt gives
    // it only once the window is active; given here, it is scrolled to at once.
    if (opens) {
        if (!focusWidget())
            focusNextChild();
        if (QWidget* focus = focusWidget())
            scroll_->ensureWidgetVisible(focus);
    }
    // Once the handler that hid it has run, which has raised the window it
    // opens, if any; an X11 window manager's own rule need not choose the
    // window the player came from.
    if (wasActive)
        HandOverLater();
}

void TForm::ShowForm()
{
    ToTop(*this);
    show();
    raise();
    activateWindow();
}

void TForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Activated(*this);
    }
    QWidget::changeEvent(event);
}

void TForm::moveEvent(QMoveEvent* event)
{
    TakeFrame();
    QWidget::moveEvent(event);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    if (scroll_)
        scroll_->resize(size());
    QWidget::resizeEvent(event);
}

// Once the window manager tells the frame, the first time, the window is
// sized and placed again in it where it differs from the frame taken so far.
// That is done once: a later move, the player's or the window manager's own,
// leaves the window where it has been put.
void TForm::TakeFrame()
{
    if (framed_ || !windowHandle())
        return;
    const QMargins told = windowHandle()->frameMargins();
    if (told.isNull())
        return;
    framed_ = true;
    FrameOf(spec_.border) = told;
    if (told != fitted_)
        FitTo(told);
}

// The window takes its size and place on its monitor.
void TForm::FitTo(const QMargins& frame)
{
    const QScreen* screen = MonitorFor(spec_.centred);
    if (!screen)
        return;
    fitted_ = frame;
    const Fit fit = FitOnScreen({.place = {spec_.place.left, spec_.place.top},
                                 .size = {spec_.size.width, spec_.size.height},
                                 .clientSize = spec_.clientSize,
                                 .centred = spec_.centred},
                                canvas_->minimumSize(), frame, screen->geometry(), screen->availableGeometry(),
                                scroll_->verticalScrollBar()->sizeHint().width(), screen->devicePixelRatio());
    // A sizeable window can be made larger or smaller by the player; the
    // others keep the size they are given.
    if (spec_.border == Border::Sizeable)
        resize(fit.client);
    else
        setFixedSize(fit.client);
    // Once on the screen, through the native window: the widget's own record
    // of the frame can lag behind the window manager's.
    if (windowHandle() && windowHandle()->isVisible())
        windowHandle()->setFramePosition(fit.place);
    else
        move(fit.place);
    // At a fractional scale Qt hints sizes in steps of a logical pixel's
    // device pixels from a base of minus one step (at 1.5: steps of 2 from
    // -2), so an X11 window manager cuts an odd size a pixel short of the
    // controls. From a base of its own size it is whole steps. The hint is
    // the native window's alone, so that is made here.
    if (const qreal scale = screen->devicePixelRatio(); scale != std::floor(scale)) {
        create();
        windowHandle()->setBaseSize(fit.client);
    }
}

} // namespace havlo
