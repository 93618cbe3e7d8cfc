#pragma once

#include <QMargins>
#include <QWidget>

#include "Layout.h"

namespace havlo {

enum class Border {
    Sizeable, // sizeable, with minimise, maximise and close buttons
    Fixed,    // not sizeable, with minimise, maximise and close buttons
    Dialog,   // fixed dialog frame, caption only: no buttons at all
};

// A window of the game as the design gives it: place of its outer frame and
// either its outer size or the size of its client area.
struct FormSpec {
    const char* name;
    const char* caption;
    int left, top, width, height;
    bool clientSize;
    Border border;
    bool centred = false;                 // centred on the screen when first shown
    const char* accessibleName = nullptr; // the caption, where this is null
};

// The frame the design's outer sizes include, used until the window manager
// tells the real one.
inline constexpr QMargins NominalFrame{4, 25, 4, 4};

// Every window of the game: built once from its layout, never destroyed before
// the end of the run; closing it only hides it, so it keeps what it holds.
class TForm : public QWidget {
    Q_OBJECT
public:
    TForm(const FormSpec& spec, ControlList controls);

    // Makes the window visible, raises and activates it (a minimised window
    // stays minimised).
    void ShowForm();
    void HideForm();

    const FormSpec& Spec() const { return spec_; }
    const ControlList& Controls() const { return controls_; }

    // A window's controls are made when it is first shown or one of them is
    // first reached: sixteen windows wait hidden at start-up, most of them
    // for the whole run, and the title should not wait for them.
    void EnsureBuilt();

    template <class T> T* Control(const char* name)
    {
        EnsureBuilt();
        return findChild<T*>(QString::fromLatin1(name));
    }

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    // Connects the handlers and sets the first focus, once the controls exist.
    virtual void Wire() {}

private:
    void FitFrame();

    const FormSpec& spec_;
    ControlList controls_;
    bool built_ = false;
    bool placed_ = false;
    bool frameFitted_ = false;
};

} // namespace havlo
