/*
 * Makes keys act on their release. PressKey does so for a button and keeps its memory between
 * press and release in the button's down state. For a window, CloseOnKeysUp installs an event
 * filter that remembers an Escape pressed there and puts off any close while a modifier is held.
 */
#include "Keys.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <utility>

namespace havlo {

bool PressKey(QAbstractButton& button, QKeyEvent& event, bool withSpace)
{
    // The keypad's Enter carries KeypadModifier, so it counts as plain.
    const bool plain = event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier;
    if (!plain || !(event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
                    (withSpace && event.key() == Qt::Key_Space)))
        return false;
    // A release that finds the button up, its press having gone to another widget, clicks nothing;
    // repeats are swallowed too.
    if (!event.isAutoRepeat() && event.type() == QEvent::KeyPress) {
        button.setDown(true);
    } else if (!event.isAutoRepeat() && button.isDown()) {
        button.setDown(false);
        button.click();
    }
    event.accept();
    return true;
}

namespace {

constexpr Qt::KeyboardModifiers Held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

class ClosingKeys final : public QObject {
public:
    ClosingKeys(QWidget& window, bool withEscape) : QObject(&window), window_(window), withEscape_(withEscape)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (!withEscape_ || key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier)
                return false;
            // A repeat alone never arms the close, so an Escape still held from another window
            // leaves this one open.
            if (event->type() == QEvent::KeyPress)
                escaping_ = escaping_ || !key.isAutoRepeat();
            else if (!key.isAutoRepeat() && std::exchange(escaping_, false))
                window_.close();
            return true;
        }
        case QEvent::WindowDeactivate:
            escaping_ = false; // its release goes elsewhere
            return false;
        case QEvent::Close: // a layout's group or the keypad never holds it
            if (!(QGuiApplication::queryKeyboardModifiers() & Held))
                return false;
            // The retry sends a new Close event through this filter, so the wait renews every 20
            // ms until the modifiers are up.
            event->ignore();
            QTimer::singleShot(std::chrono::milliseconds(20), &window_, [this] { window_.close(); });
            return true;
        default:
            return false;
        }
    }

private:
    QWidget& window_;
    const bool withEscape_;
    bool escaping_ = false; // Escape went down in this window
};

} // namespace

void CloseOnKeysUp(QWidget& window, bool withEscape)
{
    // The window owns the filter as its QObject parent and deletes it.
    new ClosingKeys(window, withEscape);
}

} // namespace havlo
