#include "Controls.h"

#include <QAction>
#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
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

// The rule of a box: the length first, so that a huge text is judged
// without a look at its characters; they are judged whole, since some format
// characters lie beyond the first plane.
bool Breaks(const QString& text, int limit)
{
    return text.size() > limit || std::ranges::any_of(text.toUcs4(), Unshowable);
}

class OneLineText final : public QValidator {
public:
    OneLineText(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override { return Breaks(input, limit_) ? Invalid : Acceptable; }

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
//
// A pasted text is judged by itself first, before QLineEdit takes it in: the
// line edit inserts the text whole and keeps an undo record for each of its
// characters before the validator sees it, which for a clipboard of 50 MB
// is seconds without an answer and about a gigabyte that the line edit's undo
// history keeps for good. A text that breaks the rule by itself breaks it
// wherever it lands, as the box's text would hold all of it; any other paste
// goes on to the line edit, costs no more than the box holds, and the
// validator judges the text it would make.
OneLineEdit::OneLineEdit(int limit, QWidget* parent)
    : QLineEdit(parent), limit_(limit > 0 ? limit : LongestText)
{
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineText(limit_, this));
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (!typing_ && isModified()) {
            QApplication::beep();
            emit pasteRefused();
        }
    });
}

bool OneLineEdit::RefusedBeforehand(const QString& pasted)
{
    if (isReadOnly() || !Breaks(pasted, limit_))
        return false;
    QApplication::beep();
    emit pasteRefused();
    return true;
}

// Qt selects the text of a box that Tab brings the focus to before it tells a
// screen reader of the focus, which then reads the selection twice: once for
// the box it has not yet come to, once with the box. Selected once the focus
// has been told, it is read once, with the box.
void OneLineEdit::focusInEvent(QFocusEvent* event)
{
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QFocusEvent told(QEvent::FocusIn, byTab ? Qt::OtherFocusReason : event->reason());
    QLineEdit::focusInEvent(&told);
    if (byTab)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
}

void OneLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool paste = event->matches(QKeySequence::Paste);
    if (paste) {
        // Control+Shift+Insert pastes the selection where there is one, as the line edit does.
        QClipboard* clipboard = QGuiApplication::clipboard();
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               clipboard->supportsSelection();
        if (RefusedBeforehand(clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard))) {
            event->accept();
            return;
        }
    }
    const bool outer = typing_;
    typing_ = !paste;
    QLineEdit::keyPressEvent(event);
    typing_ = outer;
}

// The middle button pastes the selection as it is released.
void OneLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
        RefusedBeforehand(clipboard->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The line edit's own menu, its "Paste" judged first.
void OneLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The item that pastes is the one whose click the line edit's paste
    // takes; Qt 6.4 connects it by the slot's name.
    for (QAction* item : menu->actions()) {
        const bool byName = disconnect(item, SIGNAL(triggered()), this, SLOT(paste()));
        const bool byMember = disconnect(item, &QAction::triggered, this, &QLineEdit::paste);
        if (byName || byMember)
            connect(item, &QAction::triggered, this, [this] {
                if (!RefusedBeforehand(QGuiApplication::clipboard()->text()))
                    paste();
            });
    }
    menu->popup(event->globalPos());
}

// A refused drop is taken as the line edit takes one whose text its validator
// refuses, and leaves no drop mark behind.
void OneLineEdit::dropEvent(QDropEvent* event)
{
    if (RefusedBeforehand(event->mimeData()->text())) {
        event->acceptProposedAction();
        QDragLeaveEvent leave;
        QLineEdit::dragLeaveEvent(&leave);
        return;
    }
    QLineEdit::dropEvent(event);
}

namespace {

bool IsPressKey(const QKeyEvent& event, bool withSpace)
{
    const bool plain = event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier;
    return plain && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
                     (withSpace && event.key() == Qt::Key_Space));
}

// A key that presses the button puts it down; its release, once the button is
// down, presses it. A key held down repeats nothing.
bool PressKeyDown(QAbstractButton& button, QKeyEvent& event, bool withSpace)
{
    if (!IsPressKey(event, withSpace))
        return false;
    if (!event.isAutoRepeat())
        button.setDown(true);
    event.accept();
    return true;
}

bool PressKeyUp(QAbstractButton& button, QKeyEvent& event, bool withSpace)
{
    if (!IsPressKey(event, withSpace))
        return false;
    if (!event.isAutoRepeat() && button.isDown()) {
        button.setDown(false);
        button.click();
    }
    event.accept();
    return true;
}

} // namespace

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

// Space, Return and Enter press it: which keys press a button is otherwise the
// platform theme's to say.
void PressableLabel::keyPressEvent(QKeyEvent* event)
{
    if (!PressKeyDown(*this, *event, true))
        QAbstractButton::keyPressEvent(event);
}

void PressableLabel::keyReleaseEvent(QKeyEvent* event)
{
    if (!PressKeyUp(*this, *event, true))
        QAbstractButton::keyReleaseEvent(event);
}

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    if (!text.contains(QLatin1String("...")))
        return;
    QString name = QString(text).remove(QLatin1String("...")).simplified();
    setAccessibleName(name.replace(QLatin1String(" ?"), QLatin1String("?")));
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (!PressKeyDown(*this, *event, false))
        QPushButton::keyPressEvent(event);
}

void PushButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!PressKeyUp(*this, *event, false))
        QPushButton::keyReleaseEvent(event);
}

} // namespace havlo
