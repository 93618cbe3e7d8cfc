#include "NativeWindows.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Form.h"

namespace havlo {

namespace {

// The X11 connection, where the game runs on X11.
xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The sequence number of the next request on the connection: that of a
// request that does nothing, sent now.
std::uint32_t NextRequest(xcb_connection_t* connection) { return xcb_no_operation(connection).sequence; }

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Gives the window manager an empty title for the window each time it is
// shown, before it is mapped: Qt sets the program's name when it makes the
// X11 window. The EWMH title holds one empty string (its terminating NUL
// alone): openbox takes a title of no bytes at all for no title and shows
// "Unnamed Window" in its place. The old ICCCM title, which managers read
// where the EWMH one is missing, is left without a byte.
class EmptyCaption : public QObject {
public:
    EmptyCaption(QWidget& window, xcb_connection_t* connection) : QObject(&window), connection_(connection)
    {
        utf8_ = Atom(connection, "UTF8_STRING");
        netWmName_ = Atom(connection, "_NET_WM_NAME");
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The X11 window exists by the time the window hears it is shown,
        // and is mapped only after.
        if (event->type() == QEvent::Show) {
            const auto id = static_cast<xcb_window_t>(static_cast<QWidget*>(watched)->internalWinId());
            if (id != XCB_WINDOW_NONE) {
                xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, utf8_, 8, 0, nullptr);
                if (netWmName_ != XCB_ATOM_NONE)
                    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, netWmName_, utf8_, 8, 1, "");
                xcb_flush(connection_);
            }
        }
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t utf8_ = XCB_ATOM_NONE;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
};

} // namespace

LostWindowWatch::LostWindowWatch(const std::vector<TForm*>& windows) : windows_(windows.begin(), windows.end())
{
    if (X11Connection())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

bool LostWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t kind = event->response_type & 0x7f;

    if (kind == 0) { // an error
        const auto* error = static_cast<const xcb_generic_error_t*>(message);
        if (error->error_code != XCB_WINDOW && error->error_code != XCB_DRAWABLE)
            return false;
        return std::ranges::any_of(lost_, [error](const Lost& lost) {
            return error->resource_id == lost.window ||
                   (error->full_sequence > lost.first && error->full_sequence <= lost.last);
        });
    }

    // The server answers in the order of the requests: once it tells of a
    // later one, every error of a clean-up made before has come.
    std::erase_if(lost_, [event](const Lost& lost) { return lost.last != 0 && event->full_sequence > lost.last; });

    if (kind == XCB_DESTROY_NOTIFY) {
        const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
        for (const QPointer<TForm>& window : windows_) {
            // A window Qt has dropped itself has no id any more.
            if (window && window->internalWinId() == gone) {
                lost_.push_back({.window = gone});
                // Not while Qt is delivering the X11 events.
                QMetaObject::invokeMethod(
                    this, [this, window, gone] { Lose(window, gone); }, Qt::QueuedConnection);
            }
        }
    }
    return false;
}

// Closes the window as the player would, if it shows, and drops its dead X11
// window, so that the next show makes a new one. A hidden window is not
// closed again: closing the title ends the game.
void LostWindowWatch::Lose(TForm* window, std::uint32_t id)
{
    xcb_connection_t* connection = X11Connection();
    const std::uint32_t first = NextRequest(connection);
    if (window && window->isVisible()) {
        window->close();
        window->hide(); // even one that would not close: its X11 window is gone
    }
    if (window && window->testAttribute(Qt::WA_WState_Created))
        window->DropNativeWindow();
    const std::uint32_t last = NextRequest(connection);
    for (Lost& lost : lost_)
        if (lost.window == id) {
            lost.first = first;
            lost.last = last;
        }
    xcb_flush(connection);
}

void ShowEmptyCaption(QWidget& window)
{
    if (xcb_connection_t* connection = X11Connection())
        new EmptyCaption(window, connection);
}

} // namespace havlo
