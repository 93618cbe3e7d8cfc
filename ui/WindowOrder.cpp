/*
 * Keeps raw window pointers, latest raised or activated first, so that HandOver can activate the
 * first visible one. What that window has to tell waits in comingBack until Activated is called
 * for it.
 */
#include "WindowOrder.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "Speech.h"

namespace havlo {

namespace {

std::vector<QWidget*>& Stacking()
{
    static std::vector<QWidget*> windows;
    return windows;
}

// The window the hand-over is activating, told once it is active.
QWidget* comingBack = nullptr;

void HandOver()
{
    const std::vector<QWidget*>& windows = Stacking();
    const auto next = std::ranges::find_if(windows, [](const QWidget* window) { return window->isVisible(); });
    if (next == windows.end())
        return;
    // An already active window gets no fresh activation to wait for, so it is told at once.
    if ((*next)->isActiveWindow()) {
        TellComingBack(**next);
    } else {
        comingBack = *next;
        (*next)->activateWindow();
    }
}

} // namespace

void ToTop(QWidget& window)
{
    // Erasing first keeps each window listed once: raising C in A, B, C gives C, A, B.
    std::erase(Stacking(), &window);
    Stacking().insert(Stacking().begin(), &window);
}

void Forget(QWidget& window)
{
    // A destroyed window left here would be dereferenced by the next HandOver.
    std::erase(Stacking(), &window);
    if (comingBack == &window)
        comingBack = nullptr;
}

bool IsTopmost(const QWidget& window) { return !Stacking().empty() && Stacking().front() == &window; }

void HandOverLater() { QTimer::singleShot(0, qApp, HandOver); }

void Activated(QWidget& window)
{
    // Cleared whichever window arrives, so activating another one cancels the pending telling.
    if (std::exchange(comingBack, nullptr) == &window)
        TellComingBack(window);
    ToTop(window);
}

} // namespace havlo
