#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace havlo {

// A label or picture that the player can press: a click (press and release
// over it), Space or Enter when it has the focus, or a screen reader's "Press"
// action, which it offers as a button.
class PressableLabel : public QAbstractButton {
    Q_OBJECT
public:
    explicit PressableLabel(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace havlo
