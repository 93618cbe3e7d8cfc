#include "Form.h"

#include <QEvent>
#include <QGuiApplication>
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
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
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
    emit ControlsBuilt();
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
