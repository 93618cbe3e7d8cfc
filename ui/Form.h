#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "Layout.h"

class QScrollArea;

namespace havlo {

enum class Border {
    Sizeable, // sizeable, with minimise, maximise and close buttons
    Fixed,    // not sizeable, with minimise, maximise and close buttons
    Dialog,   // fixed dialog frame, caption and close button; closes with Escape too
};

// A window of the game as the design gives it: place of its outer frame and
// either its outer size or the size of its client area. Its caption and
// accessible name are marked for the translations as a layout's texts are.
struct FormSpec {
    const char* name = "";
    const char* caption = "";
    Place place{};                        // of the outer frame on the screen
    Extent size{};
    bool clientSize = false;              // `size` is the client area's, not the frame's
    Border border = Border::Sizeable;
    bool centred = false;                 // centred on the screen when first shown, not placed
    const char* accessibleName = nullptr; // the caption, where this is null
    bool closesWithEscape = false;        // as a dialog frame does: a window with nothing else to answer
};

// The frame the design's outer sizes include, taken for a window's frame
// until the window manager has framed one like it.
inline constexpr QMargins NominalFrame{4, 25, 4, 4};

// Every window of the game, built once from its layout and kept to the end of
// the run: closing it only hides it. Its controls stand on a canvas of the
// design's client area in a scroll area that fills the window, which on a
// screen too small for the design scrolls, so every control stays in reach.
class TForm : public QWidget {
    Q_OBJECT
public:
    TForm(FormSpec spec, ControlList controls);
    ~TForm() override;

    // Shows, raises and activates the window (a minimised one stays so).
    void ShowForm();

    const ControlList& Controls() const { return controls_; }

    // The controls are made at the first show or reach: sixteen windows wait
    // hidden at start-up, and the title should not wait for them.
    void EnsureBuilt();

    // The control of this window named `name`; the window's controls are made
    // on this first reach if they are not yet. A name that the layout does not
    // have, or a control of another class, is a fault in the program: it
    // throws std::logic_error naming both.
    template <class T> T& Control(const char* name)
    {
        EnsureBuilt();
        QObject* found = findChild<QObject*>(QString::fromLatin1(name));
        if (!found)
            throw std::logic_error(objectName().toStdString() + " has no control " + name);
        T* control = qobject_cast<T*>(found);
        if (!control)
            throw std::logic_error(objectName().toStdString() + "." + name + " is a " +
                                   found->metaObject()->className() + ", not a " + T::staticMetaObject.className());
        return *control;
    }

    // A window that shows scrolls its focused control into view. When the
    // active window hides, the game's topmost window that still shows
    // becomes active: the one last raised or activated.
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Connects the handlers and sets the first focus, once the controls exist.
    virtual void Wire() {}

private:
    void FitTo(const QMargins& frame);
    void TakeFrame();

    const FormSpec spec_;
    ControlList controls_;
    QScrollArea* scroll_ = nullptr; // made with the controls, first of all
    QWidget* canvas_ = nullptr;
    bool shown_ = false;  // shown once, and sized and placed then
    bool framed_ = false; // the window manager has told its frame
    QMargins fitted_;     // the frame the window was last sized and placed in
};

} // namespace havlo
