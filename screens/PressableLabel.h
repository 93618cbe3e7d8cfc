#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <functional>

namespace havlo {

// A label or picture that the player can press: a click (press and release
// over it), Space or Enter when it has the focus, or a screen reader's "Press"
// action, which it offers as a button.
class PressableLabel : public QAbstractButton {
    Q_OBJECT
public:
    explicit PressableLabel(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The picture that `load` gives, decoded when it is first painted or
    // measured: a window built hidden at start-up does not pay for it then.
    void setPicture(std::function<QPixmap()> load);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const QPixmap& Picture() const;

    mutable std::function<QPixmap()> load_;
    mutable QPixmap picture_;
};

} // namespace havlo
