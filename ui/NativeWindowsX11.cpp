#include "NativeWindows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace havlo {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// An empty title each time the window is shown, before it is mapped: Qt sets
// the program's name when it makes the X11 window. The EWMH title holds its
// terminating NUL alone, as openbox shows "Unnamed Window" for one of no bytes;
// the ICCCM title, read where the EWMH one is missing, is left without a byte.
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
        // The X11 window exists by the time the window is shown, and is mapped after.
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

void ShowEmptyCaption(QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection())
        new EmptyCaption(window, x11->connection());
}

} // namespace havlo
