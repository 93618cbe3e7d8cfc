#include "Layout.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Controls.h"
#include "Language.h"
#include "Speech.h"

namespace havlo {

namespace {

constexpr const char* AutoSizeProperty = "havloAutoSize";
constexpr const char* FollowersProperty = "havloFollowers"; // names of the units after an amount
constexpr const char* DesignLeftProperty = "havloDesignLeft";

QString Text(const char* text) { return QString::fromUtf8(text); }

[[noreturn]] void Fault(const QWidget& window, const std::string& what)
{
    throw std::logic_error("layout of " + window.window()->objectName().toStdString() + ": " + what);
}

// A text of a layout as the player reads it: in the player's language.
QString Words(const char* text) { return *text ? QCoreApplication::translate(WindowWords, text) : QString(); }

QLabel* MakeLabel(const ControlSpec& spec, QWidget* parent)
{
    auto* label = new QLabel(spec.percent && *spec.text ? Percent(Text(spec.text)) : Words(spec.text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* MakeWidget(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::Label:
    case ControlKind::FixedLabel:
        return MakeLabel(spec, parent);
    case ControlKind::CentredLabel: {
        QLabel* label = MakeLabel(spec, parent);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case ControlKind::Edit:
        return new OneLineEdit(spec.maxLength, parent);
    case ControlKind::Button: {
        auto* button = new PushButton(Words(spec.text), parent);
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
            picture->setPixmap(LoadPicture(Text(spec.picture)));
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
        picture->setPicture(LoadPicture(Text(spec.picture)));
        return picture;
    }
    }
    throw std::logic_error("unknown control kind");
}

// Labels size themselves to their text; a centred one grows about its centre.
void Position(QWidget& widget, const ControlSpec& spec)
{
    const auto [left, top] = spec.place;
    const auto [width, height] = spec.size;
    switch (spec.kind) {
    case ControlKind::Label:
        widget.move(left, top);
        widget.resize(widget.sizeHint());
        widget.setProperty(AutoSizeProperty, true);
        return;
    case ControlKind::CentredLabel:
    case ControlKind::PressLabel: {
        const int grown = std::max(width, widget.sizeHint().width());
        widget.setGeometry(left - (grown - width) / 2, top, grown, height);
        return;
    }
    default:
        widget.setGeometry(left, top, width, height);
    }
}

// The focus chain: by tab order within each parent, a group box's controls in its place.
void AppendTabChain(std::span<const ControlSpec> controls, std::string_view parent,
                    const QHash<QString, QWidget*>& widgets, std::vector<QWidget*>& chain)
{
    std::vector<const ControlSpec*> stops;
    for (const ControlSpec& spec : controls)
        if (spec.tabOrder >= 0 && parent == spec.parent)
            stops.push_back(&spec);
    std::ranges::sort(stops, {}, &ControlSpec::tabOrder);
    for (const ControlSpec* spec : stops) {
        if (spec->kind == ControlKind::GroupBox)
            AppendTabChain(controls, spec->name, widgets, chain);
        else
            chain.push_back(widgets.value(Text(spec->name)));
    }
}

// Each unit after the amount at its design place, or UnitGap right of a longer text.
void PlaceFollowers(const QLabel& amount)
{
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
        if (!amount || !unit || amount->parentWidget() != unit->parentWidget())
            Fault(window, std::string("control ") + spec.name + " follows no label beside it: " + spec.follows);
        unit->setProperty(DesignLeftProperty, spec.place.left);
        amount->setProperty(FollowersProperty, amount->property(FollowersProperty).toStringList() << Text(spec.name));
        PlaceFollowers(*amount);
    }
}

} // namespace

QString Percent(const QString& figure)
{
    //: A percentage; %1 is its figure. Put a no-break space before the sign where the language writes one.
    static constexpr const char* Form = QT_TRANSLATE_NOOP("Windows", "%1%");
    //: A percentage set in by a blank, as a few shares of the land windows are; %1 is its figure. Where the sign takes a space, leave the blank out: the share has no room for both.
    static constexpr const char* SetIn = QT_TRANSLATE_NOOP("Windows", " %1%");
    const bool setIn = figure.startsWith(u' ');
    return QCoreApplication::translate(WindowWords, setIn ? SetIn : Form).arg(setIn ? figure.mid(1) : figure);
}

void WriteLabel(QLabel& label, const QString& text)
{
    label.setText(text);
    if (label.property(AutoSizeProperty).toBool())
        label.resize(label.sizeHint());
    PlaceFollowers(label);
    LabelWritten(label);
}

void BuildControls(QWidget& window, std::span<const ControlSpec> controls)
{
    QHash<QString, QWidget*> widgets;
    for (const ControlSpec& spec : controls) {
        QWidget* parent = *spec.parent ? widgets.value(Text(spec.parent)) : &window;
        if (!parent)
            Fault(window, std::string("control ") + spec.name + " names no earlier control as its parent: " + spec.parent);
        if (*spec.name && widgets.contains(Text(spec.name)))
            Fault(window, std::string("two controls are named ") + spec.name);
        if (spec.kind != ControlKind::Picture && spec.kind != ControlKind::PressPicture)
            EnsureFaces(spec.look);
        QWidget* widget = MakeWidget(spec, parent);
        widget->setObjectName(Text(spec.name));
        ApplyLook(*widget, spec.look);
        if (spec.accessibleName)
            widget->setAccessibleName(Words(spec.accessibleName));
        Position(*widget, spec);
        if (*spec.name)
            widgets.insert(Text(spec.name), widget);
    }

    LinkFollowers(window, controls, widgets);

    std::vector<QWidget*> chain;
    AppendTabChain(controls, "", widgets, chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

ControlSpec& Row(ControlList& controls, std::string_view name)
{
    auto it = std::ranges::find_if(controls, [&](const ControlSpec& spec) { return name == spec.name; });
    if (it == controls.end())
        throw std::logic_error("layout has no control " + std::string(name));
    return *it;
}

} // namespace havlo
