#include "NativeWindows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

namespace havlo {

namespace {

// Qt writes the program's name in place of an empty title into the Windows
// window each time it is set; the window's own text is emptied again as it
// shows.
class EmptyCaption : public QObject {
public:
    explicit EmptyCaption(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (const auto id = static_cast<QWidget*>(watched)->internalWinId())
                SetWindowTextW(reinterpret_cast<HWND>(id), L"");
        return false;
    }
};

} // namespace

void ShowEmptyCaption(QWidget& window)
{
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        new EmptyCaption(window);
}

} // namespace havlo
