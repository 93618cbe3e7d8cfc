#include "Controls.h"

#include <QApplication>
#include <QChar>
#include <QColor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace havlo {

namespace {

// The longest text any box holds: a box "without a limit" takes every length
// up to this one. It is QLineEdit's own default maximum, the most the game's
// boxes have always held; a longer text would only ever be a slip of the
// clipboard, and would cost a relayout of all of it on every key.
constexpr int LongestText = 32767;

// What a one-line box cannot show: a character with no mark of its own. The
// control characters (a line break, a tab, the C0 and C1 controls and DEL),
// the line and paragraph separators and the object replacement character are
// kept in QLineEdit's text but drawn as a blank or a tab's gap; the format
// characters (a zero width space or byte order mark copied from a page, a
// soft hyphen, a direction mark) are drawn as nothing. A box holding one
// looks like a number that the game then refuses, with nothing visible to
// mend. The boxes hold numbers, so no text they need is lost with them.
bool Unshowable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return c == QChar::ObjectReplacementCharacter;
    }
}

class OneLineText final : public QValidator {
public:
    OneLineText(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override
    {
        // by whole characters: some format characters lie beyond the first plane
        return input.size() > limit_ || std::ranges::any_of(input.toUcs4(), Unshowable) ? Invalid : Acceptable;
    }

private:
    const int limit_;
};

} // namespace

// QLineEdit's own maximum length would cut a paste to the characters that fit
// (even between the two halves of a surrogate pair) and take that. Every way
// of putting text in ends in the validator instead, whose refusal undoes the
// whole edit; so the rule lives there, and the line edit's own maximum is set
// beyond any text, never to cut. Qt signals a refusal also for a key typed
// past the limit, which stays silent, and for setText with a text that breaks
// the rule, which it keeps: that is no player's edit (setText clears the
// modified state, which a player's edit has already set when the refusal is
// signalled).
OneLineEdit::OneLineEdit(int limit, QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineText(limit > 0 ? limit : LongestText, this));
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (!typing_ && isModified()) {
            QApplication::beep();
            emit pasteRefused();
        }
    });
}

void OneLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool outer = typing_;
    typing_ = !event->matches(QKeySequence::Paste);
    QLineEdit::keyPressEvent(event);
    typing_ = outer;
}

bool BoxRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

PressableLabel::PressableLabel(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PressableLabel::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    updateGeometry();
    update();
}

QSize PressableLabel::sizeHint() const
{
    if (!picture_.isNull())
        return picture_.deviceIndependentSize().toSize();
    return fontMetrics().size(Qt::TextSingleLine, text());
}

void PressableLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!picture_.isNull()) {
        painter.drawPixmap(0, 0, picture_); // clipped to the control, as the design has it
    } else {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        // Over a picture the mark cannot know its background (Style.h).
        option.backgroundColor = picture_.isNull() ? palette().color(QPalette::Window) : QColor(Qt::transparent);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// Return, Enter and Space press it at once: which keys press a button is
// otherwise the platform theme's to say.
void PressableLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace havlo
