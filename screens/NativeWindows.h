#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

class QWidget;

namespace havlo {

class TForm;

// What the game's windows need from the X11 window system beyond what Qt
// gives them. Everything here does nothing on any other platform (offscreen,
// Wayland), where the windows have no X11 windows.

// Another program may destroy the X11 window of one of the game's windows
// (XDestroyWindow, `xdotool windowclose`): the window then counts as closed,
// as if the player had closed it, so that the game ends when none is left
// visible, and its next show makes it a new X11 window. Qt's own clean-up of
// the dead window (unmapping and destroying it) draws BadWindow errors from
// the X server, which Qt prints among its X11 debugging messages; those, and
// those of drawing to it before it is closed, are expected and filtered out.
// Installed once for every window of the game, on the application, for as
// long as it lives.
class LostWindowWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit LostWindowWatch(const std::vector<TForm*>& windows);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // An X11 window that another program destroyed. Qt may still draw to it
    // or unmap it until the game has dropped it; the requests that drop it
    // and its children, whose ids the game never learns, are those in
    // (first, last] by their sequence numbers, once made.
    struct Lost {
        std::uint32_t window;
        std::uint32_t first = 0, last = 0;
    };

    void Lose(TForm* window, std::uint32_t id);

    std::vector<QPointer<TForm>> windows_;
    std::vector<Lost> lost_;
};

// Qt's X11 platform shows the program's name in place of an empty window
// title. For the window given, whose caption is empty by design, the window
// manager is given the empty title every time the window is shown.
void ShowEmptyCaption(QWidget& window);

} // namespace havlo
