#include "Form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QString>
#include <QWindow>

#include "Appearance.h"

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
        // bar; the Motif decorations still leave out the window menu and the
        // minimise and maximise buttons, so openbox draws the close button only.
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
        if (!placed_ && spec_.centred) {
            placed_ = true;
            QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
            if (screen) {
                QRect frame = frameGeometry();
                frame.moveCenter(screen->availableGeometry().center());
                move(frame.topLeft());
            }
        }
        FitFrame();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        FitFrame();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Once the window manager has framed the window, the client area is made such
// that the outer frame has the design's size.
void TForm::FitFrame()
{
    if (frameFitted_ || spec_.clientSize || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    frameFitted_ = true;
    if (frame != NominalFrame)
        resize(QSize(spec_.size.width, spec_.size.height).shrunkBy(frame));
}

} // namespace havlo
