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

#include "Keys.h"

namespace havlo {

namespace {

// The longest text any box holds, QLineEdit's own default maximum: a longer
// text is only a slip of the clipboard, and costs a relayout on every key.
constexpr int LongestText = 32767;

// What a one-line box cannot show: a character with no mark of its own (the
// controls, the line and paragraph separators and the object replacement
// character are drawn as a blank; format characters such as a zero width space
// copied from a page, as nothing). A box holding one looks like a number that
// the game refuses, with nothing visible to mend; the boxes hold numbers.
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

// The length first, so that a huge text is judged without a look at its
// characters; those are judged whole, as some format characters lie beyond the BMP.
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

// A text put in whole without the line break, or CR LF, that ends a terminal's copy.
QStringView WithoutLastBreak(QStringView text)
{
    return text.endsWith(u"\r\n") ? text.chopped(2) : text.endsWith(u'\n') ? text.chopped(1) : text;
}

// What an assistive program reaches of a box: what Qt's own interface of a
// line edit gives (which Qt keeps to itself), but every write goes through the
// box's rule as a paste does, where Qt's would set any text whole.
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
    // Qt's own search for the word or sentence at an offset never returns from
    // the text's end, where a screen reader asks as the cursor comes there.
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
    // One run over the whole text: a screen reader puts the text together from
    // the runs, and Qt's own empty ones leave it without the last ("440" for 4400).
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    int offsetAtPoint(const QPoint& point) const override { return Box().cursorPositionAt(Box().mapFromGlobal(point)); }
    // The cursor's place, as an input method is told it, moved by the characters between.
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

// QLineEdit's own maximum would cut a text to what fits (even inside a
// surrogate pair), so it is set beyond any text and the rule judges instead. A
// text put in whole is judged before the box takes it: the line edit would
// insert it first, with an undo record per character (for a clipboard of 50 MB,
// seconds and a gigabyte kept). A key's edit that breaks the rule the validator
// undoes and signals; Qt signals so for setText too, which is no player's edit
// (setText clears the modified state).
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

// In place of the selection, or at the cursor. A clipboard text judged and with
// no line break to drop goes through the line edit's own paste, which keeps it
// apart from the typing before it in the undo history.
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

// Qt selects the text of a box that Tab brings the focus to before a screen
// reader is told of the focus, which then reads the selection twice; selected
// once the focus has been told, it is read once, with the box.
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

// A drop replaces no selection, so it is judged beside the whole text. A
// refused drop is taken, as the line edit takes one its validator refuses, and
// leaves no drop mark behind.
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
    if (!PressKey(*this, *event, true))
        QAbstractButton::keyPressEvent(event);
}

void PressableLabel::keyReleaseEvent(QKeyEvent* event)
{
    if (!PressKey(*this, *event, true))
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
    if (!PressKey(*this, *event, false))
        QPushButton::keyPressEvent(event);
}

void PushButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!PressKey(*this, *event, false))
        QPushButton::keyReleaseEvent(event);
}

} // namespace havlo
