#pragma once

#include <QAbstractButton>
#include <QClipboard>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

// The game's own controls, where Qt's do not behave as the game's windows must.

namespace havlo {

// A one-line text box whose rule binds every way text comes in: typing, a
// paste by shortcut, context menu or middle click, a drop, and a screen
// reader's or other assistive program's write through the box's accessible
// interface. The rule: no longer than the box's limit, and nothing the box
// cannot show. A text that breaks it is refused whole before the box holds
// it, a key that breaks it is undone, each with the system's beep. One line
// break (or CR LF) that ends a text put in whole is dropped: a terminal's
// copy ends with one. Text the game writes (setText) is not bound by the rule.
class OneLineEdit final : public QLineEdit {
    Q_OBJECT
public:
    // `limit` 0 for the longest text any box holds.
    OneLineEdit(int limit, QWidget* parent);

    // Puts `text` in place of the characters from `start` to `end` (an offset
    // outside the text counts as its nearer end), as a paste over them would;
    // false if it was refused.
    bool Write(int start, int end, QStringView text);

signals:
    // A key or text refused, with the beep.
    void refused();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Refuses, with the beep, a text that breaks the rule in the room left
    // beside the `kept` characters of the box; true if it did.
    bool Refuses(QStringView text, qsizetype kept);
    void Refuse();
    void Paste(QClipboard::Mode mode);

    const int limit_;
};

// A radio button that takes a click anywhere in the box its layout gives it,
// not only on its mark and caption.
class BoxRadioButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override;
};

// A button that Return and Enter press as Space does: down as the key goes
// down, pressed as it comes up, so that a key held down presses nothing yet
// and a screen reader hears the window that the press opens after the key.
class PushButton final : public QPushButton {
public:
    // Named without the dots of an ellipsis, which a screen reader would read out.
    PushButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// A label or picture that the player can press: a click (press and release
// over it), Space, Return or Enter when it has the focus (pressed as the key
// comes up, as PushButton is), or a screen reader's "Press" action, which it
// offers as a button.
class PressableLabel final : public QAbstractButton {
    Q_OBJECT
public:
    explicit PressableLabel(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace havlo
