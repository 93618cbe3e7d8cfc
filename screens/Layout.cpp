#include "Layout.h"

#include <QApplication>
#include <QChar>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QValidator>
#include <QVariant>
#include <QtMath>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Appearance.h"
#include "Language.h"
#include "PressableLabel.h"

namespace havlo {

namespace {

constexpr const char* AutoSizeProperty = "havloAutoSize";
constexpr const char* FollowersProperty = "havloFollowers"; // names of the units after an amount
// The unit's left edge from the table, kept because the unit itself moves and must find its way
// back when the amount's text grows shorter.
constexpr const char* DesignLeftProperty = "havloDesignLeft";

// Qt's radio button takes a click on its mark and caption only; the game's
// takes one anywhere in the box that the layout gives it.
class BoxRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QString Text(const char* text) { return QString::fromUtf8(text); }

// A text of a layout as the player reads it: in the player's language.
QString Words(const char* text) { return *text ? QCoreApplication::translate(WindowWords, text) : QString(); }

// A picture as sharp as the densest screen can show it: "title@2x.png" beside
// "title.png" is drawn for twice the pixel density. QPixmap alone never looks
// for it, and the plain picture would be blown up and blurred. The pixmap
// carries its ratio, so its size in the design's pixels stays the same. A
// picture with words in it has a form in each language ("map_da.png").
QPixmap LoadPicture(const char* path)
{
    QStringList names{Text(path)};
    if (const QString language = LanguageInUse(); !language.isEmpty())
        names.prepend(InLanguage(names.constFirst(), language));
    for (const QString& plain : std::as_const(names)) {
        const int dot = plain.lastIndexOf(u'.');
        for (int ratio = qCeil(qApp->devicePixelRatio()); ratio > 1; --ratio) {
            QPixmap dense(plain.left(dot) + QStringLiteral("@%1x").arg(ratio) + plain.mid(dot));
            if (!dense.isNull()) {
                dense.setDevicePixelRatio(ratio);
                return dense;
            }
        }
        if (QPixmap picture(plain); !picture.isNull())
            return picture;
    }
    return {};
}

int beeps = 0; // so far in this run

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

// A one-line text box whose rule binds every way a player puts text in:
// typing, and pasting by shortcut, context menu, middle click or drop. The
// rule: no longer than the box's limit (LongestText for a box without one),
// and nothing the box cannot show. QLineEdit's own maximum length would cut a
// paste to the characters that fit (even between the two halves of a
// surrogate pair) and take that. Every one of those ways ends in the
// validator instead, whose refusal undoes the whole edit; so the rule lives
// there, and the line edit's own maximum is set beyond any text, never to cut.
// A refused paste or drop beeps. Qt signals a refusal also for a key typed
// past the limit, which stays silent as it always was, and for setText with a
// text that breaks the rule, which it keeps: text the game writes is not
// limited, and it is no player's edit (setText clears the modified state,
// which a player's edit has already set when the refusal is signalled).
class OneLineEdit final : public QLineEdit {
public:
    OneLineEdit(int limit, QWidget* parent) : QLineEdit(parent)
    {
        setMaxLength(std::numeric_limits<int>::max());
        setValidator(new OneLineText(limit, this));
        connect(this, &QLineEdit::inputRejected, this, [this] {
            if (!typing_ && isModified())
                Beep();
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool outer = typing_;
        typing_ = !event->matches(QKeySequence::Paste);
        QLineEdit::keyPressEvent(event);
        typing_ = outer;
    }

private:
    bool typing_ = false;
};

QLabel* MakeLabel(const ControlSpec& spec, QWidget* parent)
{
    auto* label = new QLabel(Words(spec.text), parent);
    // By default QLabel decides the format from the text, and words that look like HTML would be
    // shown as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* MakeWidget(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::Label:
        return MakeLabel(spec, parent);
    case ControlKind::FixedLabel:
        return MakeLabel(spec, parent);
    case ControlKind::CentredLabel: {
        QLabel* label = MakeLabel(spec, parent);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case ControlKind::Edit:
        return new OneLineEdit(spec.maxLength > 0 ? spec.maxLength : LongestText, parent);
    case ControlKind::Button: {
        auto* button = new QPushButton(Words(spec.text), parent);
        button->setAutoDefault(true); // Enter presses the button that has the focus
        return button;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(Words(spec.text), parent);
    case ControlKind::RadioButton:
        return new BoxRadioButton(Words(spec.text), parent);
    case ControlKind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (spec.picture)
            picture->setPixmap(LoadPicture(spec.picture));
        else
            picture->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); // an empty picture keeps its place
        return picture;
    }
    case ControlKind::PressLabel: {
        auto* label = new PressableLabel(parent);
        label->setText(Words(spec.text));
        return label;
    }
    case ControlKind::PressPicture: {
        auto* picture = new PressableLabel(parent);
        picture->setPicture(LoadPicture(spec.picture));
        return picture;
    }
    }
    throw std::logic_error("unknown control kind");
}

// Labels size themselves to their text at their place; a fixed, centred label
// keeps its box unless its text is wider, and then grows about its centre.
void Position(QWidget& widget, const ControlSpec& spec)
{
    const auto [left, top] = spec.place;
    const auto [width, height] = spec.size;
    switch (spec.kind) {
    case ControlKind::Label:
        widget.move(left, top);
        // The size in the table is not used for this kind; it comes from the translated text and
        // the font.
        widget.resize(widget.sizeHint());
        widget.setProperty(AutoSizeProperty, true);
        return;
    case ControlKind::CentredLabel:
    case ControlKind::PressLabel: {
        // For left 50, width 100 and a text 140 wide, grown is 140 and the left edge 50 - 20 = 30,
        // so the centre stays at 100.
        const int grown = std::max(width, widget.sizeHint().width());
        widget.setGeometry(left - (grown - width) / 2, top, grown, height);
        return;
    }
    default:
        widget.setGeometry(left, top, width, height);
    }
}

// The focus chain: controls by tab order within their parent, a group box's
// controls in its place.
void AppendTabChain(std::span<const ControlSpec> controls, std::string_view parent,
                    const QHash<QString, QWidget*>& widgets, std::vector<QWidget*>& chain)
{
    std::vector<const ControlSpec*> stops;
    // A negative tab order keeps a control out of the chain, and for a group box everything inside
    // it as well, since only stops are descended into.
    for (const ControlSpec& spec : controls)
        if (spec.tabOrder >= 0 && parent == spec.parent)
            stops.push_back(&spec);
    // The sort is not stable, so siblings need different tab orders for a fixed sequence.
    std::ranges::sort(stops, {}, &ControlSpec::tabOrder);
    for (const ControlSpec* spec : stops) {
        if (spec->kind == ControlKind::GroupBox)
            AppendTabChain(controls, spec->name, widgets, chain);
        else
            chain.push_back(widgets.value(Text(spec->name)));
    }
}

// Each unit after the amount at its design place, or right of the amount's
// text by UnitGap where the text reaches further.
void PlaceFollowers(const QLabel& amount)
{
    // Taken from the text's width, not the widget's, because a label with a fixed box can be wider
    // than its words. With x at 100 and a text 60 wide the end is 160, and a unit designed at 150
    // moves to 160 + UnitGap.
    const int textEnd = amount.x() + amount.sizeHint().width();
    for (const QString& name : amount.property(FollowersProperty).toStringList()) {
        auto* unit = amount.parentWidget()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        unit->move(std::max(unit->property(DesignLeftProperty).toInt(), textEnd + UnitGap), unit->y());
    }
}

// Tells each amount the units that follow it, and places them.
void LinkFollowers(QWidget& window, std::span<const ControlSpec> controls, const QHash<QString, QWidget*>& widgets)
{
    for (const ControlSpec& spec : controls) {
        if (!spec.follows)
            continue;
        auto* amount = qobject_cast<QLabel*>(widgets.value(Text(spec.follows)));
        QWidget* unit = widgets.value(Text(spec.name));
        // Both must share a parent because PlaceFollowers compares their positions and searches
        // among direct children only.
        if (!amount || !unit || amount->parentWidget() != unit->parentWidget())
            throw std::logic_error(std::string("layout of ") + window.window()->objectName().toStdString() + ": control " +
                                   spec.name + " follows no label beside it: " + spec.follows);
        unit->setProperty(DesignLeftProperty, spec.place.left);
        amount->setProperty(FollowersProperty, amount->property(FollowersProperty).toStringList() << Text(spec.name));
        PlaceFollowers(*amount);
    }
}

} // namespace

void Beep()
{
    ++beeps;
    QApplication::beep();
}

int BeepCount() { return beeps; }

void WriteLabel(QLabel& label, const QString& text)
{
    label.setText(text);
    // Labels without the mark keep the geometry they were built with; their followers are still
    // placed by the new text.
    if (label.property(AutoSizeProperty).toBool())
        label.resize(label.sizeHint());
    PlaceFollowers(label);
}

void BuildControls(QWidget& window, std::span<const ControlSpec> controls)
{
    QHash<QString, QWidget*> widgets;
    for (const ControlSpec& spec : controls) {
        // Only rows already built are in the map, so a parent has to come before its children.
        QWidget* parent = *spec.parent ? widgets.value(Text(spec.parent)) : &window;
        if (!parent)
            throw std::logic_error(std::string("layout of ") + window.window()->objectName().toStdString() + ": control " +
                                   spec.name + " names no earlier control as its parent: " + spec.parent);
        if (*spec.name && widgets.contains(Text(spec.name)))
            throw std::logic_error(std::string("layout of ") + window.window()->objectName().toStdString() +
                                   ": two controls are named " + spec.name);
        if (spec.kind != ControlKind::Picture && spec.kind != ControlKind::PressPicture)
            EnsureFaces(spec.look);
        QWidget* widget = MakeWidget(spec, parent);
        widget->setObjectName(Text(spec.name));
        // The look comes before Position, whose size hints depend on the font.
        ApplyLook(*widget, spec.look);
        if (spec.accessibleName)
            widget->setAccessibleName(Words(spec.accessibleName));
        Position(*widget, spec);
        if (*spec.name)
            widgets.insert(Text(spec.name), widget);
    }

    // Waits for the full map, so a unit may stand in the table before the amount it follows.
    LinkFollowers(window, controls, widgets);

    std::vector<QWidget*> chain;
    AppendTabChain(controls, "", widgets, chain);
    // Links neighbours in pairs; with fewer than two stops the loop does not run.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Lets a caller adjust a ready table before the window is built, as PoorLandControls does with its
// group box. The reference points into the list, so take it anew after adding or removing rows.
ControlSpec& Row(ControlList& controls, std::string_view name)
{
    auto it = std::ranges::find_if(controls, [&](const ControlSpec& spec) { return name == spec.name; });
    if (it == controls.end())
        throw std::logic_error("layout has no control " + std::string(name));
    return *it;
}

} // namespace havlo
