#pragma once

#include <QAbstractButton>
#include <QClipboard>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

// The game's own controls, where Qt's do not behave as the game's windows must.

namespace havlo {

// A one-line text box whose rule binds every way text comes in (typing, a
// paste by key, menu or middle click, a drop, an assistive program's write):
// no longer than the box's limit, and nothing the box cannot show. A text that
// breaks it is refused whole, a key undone, each with the system's beep. The
// line break that ends a terminal's copy is dropped. setText is not bound.
class OneLineEdit final : public QLineEdit {
    Q_OBJECT
public:
    // `limit` 0 for the longest text any box holds.
    OneLineEdit(int limit, QWidget* parent);

    // Puts `text` in place of the characters from `start` to `end`, as a paste would; false if refused.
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
    // Refuses, with the beep, a text that breaks the rule beside `kept` characters; true if it did.
    bool Refuses(QStringView text, qsizetype kept);
    void Refuse();
    void Paste(QClipboard::Mode mode);

    const int limit_;
};

// A radio button that takes a click anywhere in its box, not only on its mark and caption.
class BoxRadioButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override;
};

// A button that Return and Enter press as Space does: pressed as the key comes
// up, so that a screen reader hears the window the press opens after the key.
class PushButton final : public QPushButton {
public:
    // Named without the dots of an ellipsis, which a screen reader would read out.
    PushButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// A label or picture that the player can press: a click, Space, Return or
// Enter as PushButton has them, or a screen reader's "Press" action.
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
