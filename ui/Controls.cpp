#include "Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRectF>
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

// The rule of a box for a text in a room of `room` characters: the length
// first, so that a huge text is judged without a look at its characters;
// they are judged whole, since some format characters lie beyond the first
// plane.
bool Breaks(QStringView text, qsizetype room)
{
    return text.size() > room || std::ranges::any_of(text.toUcs4(), Unshowable);
}

class OneLineText final : public QValidator {
public:
    OneLineText(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override { return Breaks(input, limit_) ? Invalid : Acceptable; }

private:
    const int limit_;
};

// A text put in whole without the one line break, or CR LF, that ends it: a
// terminal's copy ends with one.
QStringView WithoutLastBreak(QStringView text)
{
    return text.endsWith(u"\r\n") ? text.chopped(2) : text.endsWith(u'\n') ? text.chopped(1) : text;
}

// What a screen reader or another assistive program reaches of a box: what
// Qt's own interface of a line edit gives (which Qt keeps to itself), but
// every write goes through the box's rule as a paste does. Qt's own would set
// any text whole, past every limit.
class AccessibleBox final : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit AccessibleBox(OneLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Box().text() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            Box().Write(0, std::numeric_limits<int>::max(), text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    // The text as it stands, its selection and its cursor.
    QString text(int start, int end) const override { return start > end ? QString() : Box().text().mid(start, end - start); }
    int characterCount() const override { return int(Box().text().size()); }
    int selectionCount() const override { return Box().hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0) {
            *start = Box().selectionStart();
            *end = *start + Box().selectionLength();
        }
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            Box().setSelection(start, end - start);
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Box().deselect();
    }
    // Qt's own search for the end of the word or sentence at an offset never
    // returns from the text's end; there the one at the offset is the one that
    // ends the text. A screen reader asks so as the cursor comes to the end.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        const bool atTheEnd = offset > 0 && offset == characterCount() &&
                              (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary);
        return QAccessibleTextInterface::textAtOffset(atTheEnd ? offset - 1 : offset, boundary, start, end);
    }
    int cursorPosition() const override { return Box().cursorPosition(); }
    void setCursorPosition(int position) override { Box().setCursorPosition(position); }
    void scrollToSubstring(int start, int end) override
    {
        Box().setCursorPosition(end);
        Box().setCursorPosition(start);
    }
    // One run of no attributes over the whole text: a screen reader puts the
    // box's text together from the runs, and Qt's own run of no characters at
    // each offset leaves it without the last character ("440" for 4400).
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    int offsetAtPoint(const QPoint& point) const override { return Box().cursorPositionAt(Box().mapFromGlobal(point)); }
    // A character's place on the screen: the cursor's, where the box tells an
    // input method it is, moved by the width of the characters between.
    QRect characterRect(int offset) const override
    {
        const QString shown = Box().text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetricsF metrics(Box().font());
        const QRectF cursor = Box().inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        const qreal left = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                           metrics.horizontalAdvance(shown.left(Box().cursorPosition()));
        const QRectF character(left, cursor.top(), metrics.horizontalAdvance(shown.at(offset)), cursor.height());
        return character.toRect().translated(Box().mapToGlobal(QPoint()));
    }

    // Writes, each through the box's rule.
    void insertText(int offset, const QString& text) override { Box().Write(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override { Box().Write(start, end, text); }
    void deleteText(int start, int end) override { Box().Write(start, end, {}); }

private:
    OneLineEdit& Box() const { return *static_cast<OneLineEdit*>(widget()); }
};

QAccessibleInterface* AccessibleBoxOf(const QString&, QObject* object)
{
    auto* box = qobject_cast<OneLineEdit*>(object);
    return box ? new AccessibleBox(box) : nullptr;
}

} // namespace

// QLineEdit's own maximum length would cut a text to the characters that fit
// (even between the two halves of a surrogate pair) and take that; so the
// line edit's own maximum is set beyond any text, never to cut, and the rule
// judges instead. A text put in whole (a paste, a drop, a screen reader's
// write) is judged before the box takes it, in the room its place leaves:
// the line edit would insert it whole, with an undo record for each of its
// characters, before its validator saw it, which for a clipboard of 50 MB is
// seconds without an answer and about a gigabyte that the undo history keeps
// for good. A key goes to the line edit, whose validator undoes an edit that
// breaks the rule whole and signals it. Qt signals so also for setText with a
// text that breaks the rule, which it keeps: that is no player's edit (setText
// clears the modified state, which a player's edit has already set when the
// refusal is signalled).
OneLineEdit::OneLineEdit(int limit, QWidget* parent)
    : QLineEdit(parent), limit_(limit > 0 ? limit : LongestText)
{
    [[maybe_unused]] static const bool reachable = (QAccessible::installFactory(AccessibleBoxOf), true);
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineText(limit_, this));
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (isModified())
            Refuse();
    });
}

void OneLineEdit::Refuse()
{
    QApplication::beep();
    emit refused();
}

bool OneLineEdit::Refuses(QStringView text, qsizetype kept)
{
    if (!Breaks(text, limit_ - kept))
        return false;
    Refuse();
    return true;
}

bool OneLineEdit::Write(int start, int end, QStringView text)
{
    const int size = int(this->text().size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    const QStringView put = WithoutLastBreak(text);
    if (Refuses(put, size - (end - start)))
        return false;
    if (end > start)
        setSelection(start, end - start);
    else
        setCursorPosition(start);
    insert(put.toString());
    return true;
}

// A paste puts the clipboard's text in place of the selection, or at the
// cursor. The line edit's own paste of the clipboard keeps it apart from the
// typing before it in the undo history, so it pastes a text that is judged
// and needs no line break dropped: it reads the clipboard again, and its
// validator judges what it makes.
void OneLineEdit::Paste(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = start + selectionLength();
    if (mode != QClipboard::Clipboard || WithoutLastBreak(pasted).size() != pasted.size())
        Write(start, end, pasted);
    else if (!Refuses(pasted, text().size() - (end - start)))
        paste();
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
    if (!event->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Control+Shift+Insert pastes the selection where there is one, as the line edit does.
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
}

// The middle button pastes the selection as it is released, at the cursor
// that its press put there.
void OneLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
}

// The line edit's own menu, its "Paste" the box's.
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
            connect(item, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

// A drop lands at its place and replaces no selection, so it is judged in the
// room beside the whole text; the line edit then drops the text so judged. A
// refused drop is taken as the line edit takes one whose text its validator
// refuses, and leaves no drop mark behind.
void OneLineEdit::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    const QStringView put = WithoutLastBreak(dropped);
    if (Refuses(put, text().size())) {
        event->acceptProposedAction();
        QDragLeaveEvent leave;
        QLineEdit::dragLeaveEvent(&leave);
        return;
    }
    QMimeData line;
    line.setText(put.toString());
    QDropEvent judged(event->position(), event->possibleActions(), &line, event->buttons(), event->modifiers());
    QLineEdit::dropEvent(&judged);
    event->setDropAction(judged.dropAction());
    event->setAccepted(judged.isAccepted());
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
