#include "Speech.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace havlo {

namespace {

// A label's text as it is said: its spoken form where it has one ("kg a year"
// for "kg/year").
QString Said(const QLabel& label)
{
    return label.accessibleName().isEmpty() ? label.text() : label.accessibleName();
}

// What the game's windows bear: the labels a screen reader meets, and the
// notice that says an announcement where Qt has none (Announce).
constexpr const char* SpokenProperty = "havloSpoken";
constexpr const char* NoticeName = "havloNotice";

// A label or a notice as a screen reader meets it: its name is what it says.
// Qt's own gives a label that shows nothing the caption of its group box as a
// name, so that reviewing a line read "121 Cattle Your Stock". A notice's
// words are kept apart from its name: its showing anew tells them, without an
// event of their own.
class SaidInterface final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const auto* label = qobject_cast<const QLabel*>(widget());
        return label ? Said(*label) : widget()->property(NoticeName).toString();
    }
};

// The game's own accessible interfaces, before Qt's: its windows (a frame
// with a title, not Qt's filler of a plain widget), their labels and
// notices. A label of Qt's own dialogs keeps Qt's.
QAccessibleInterface* SpeechInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String("QWidget") && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (key == QLatin1String("QLabel")) {
        auto* label = static_cast<QLabel*>(object);
        if (label->window()->property(SpokenProperty).toBool())
            return new SaidInterface(label,
                                     label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic);
    } else if (key == QLatin1String("QWidget") && object->objectName() == QLatin1String(NoticeName)) {
        return new SaidInterface(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

bool HoldsBoxes(const QWidget& container)
{
    return container.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

// A picture, shown or kept as an empty frame at its place.
bool IsPicture(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label && (!label->pixmap().isNull() || label->frameShape() != QFrame::NoFrame);
}

// The labels that show something and the group boxes of `container`, by
// lines from the top (a line's labels share their top), each line from the
// left. A label on a picture is the picture's caption, not what the window
// holds.
std::vector<QWidget*> InReadingOrder(const QWidget& container)
{
    std::vector<QWidget*> items;
    std::vector<QRect> pictures;
    for (QObject* child : container.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        if (IsPicture(*widget))
            pictures.push_back(widget->geometry());
        else if ((label && !Said(*label).simplified().isEmpty()) || qobject_cast<QGroupBox*>(widget))
            items.push_back(widget);
    }
    std::erase_if(items, [&](const QWidget* item) {
        return std::ranges::any_of(pictures, [&](const QRect& picture) { return picture.contains(item->geometry()); });
    });
    std::ranges::stable_sort(items, [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return items;
}

// A line of what a window tells: one label, or several side by side (a
// figure beside its words).
struct Phrase {
    QString text;
    bool several = false;
};

// The phrases joined as a person says them: after a stop, or a label whose
// last word goes on ("consists of"), a blank; before an item of a list (a
// line that starts with its figure or holds several labels), or words that
// go on from the last ("and a horse"), a comma; else a full stop.
QString Joined(const std::vector<Phrase>& phrases)
{
    QString told;
    bool lastSeveral = false;
    for (const Phrase& phrase : phrases) {
        if (told.isEmpty()) {
            told = phrase.text;
        } else {
            const bool goesOn = !lastSeveral && told.at(told.lastIndexOf(QLatin1Char(' ')) + 1).isLower();
            if (QStringLiteral(".:;,!?").contains(told.back()) || goesOn)
                told += QLatin1Char(' ');
            else if (phrase.several || phrase.text.front().isDigit() || phrase.text.front().isLower())
                told += QLatin1String(", ");
            else
                told += QLatin1String(". ");
            told += phrase.text;
        }
        lastSeveral = phrase.several;
    }
    return told;
}

// What `container` tells: each line of labels a phrase, a group box's caption
// and its own phrases a sentence of their own. A caption that is the window's
// name, or one that a screen reader says as the focus comes into its group, is
// not said again; a group box without a figure in it tells nothing.
QString Tell(const QWidget& container)
{
    if (HoldsBoxes(container))
        return {};
    const QString windowName = container.window()->accessibleName().simplified();
    const QString ownName = container.accessibleName().simplified(); // a box's, said as its caption
    std::vector<Phrase> phrases;
    int lineTop = -1;
    for (QWidget* item : InReadingOrder(container)) {
        if (const auto* group = qobject_cast<QGroupBox*>(item)) {
            const QString content = Tell(*group);
            if (std::ranges::none_of(content, [](QChar c) { return c.isDigit(); }))
                continue;
            const QString caption = (group->accessibleName().isEmpty() ? group->title() : group->accessibleName()).simplified();
            const auto takesFocus = [](const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) != 0; };
            const bool unsaid = caption == windowName || std::ranges::any_of(group->findChildren<QWidget*>(), takesFocus);
            const std::vector<Phrase> captioned{{caption, true}, {content}};
            phrases.push_back({unsaid ? content : Joined(captioned)});
            lineTop = -1;
            continue;
        }
        const QString shown = Said(*static_cast<QLabel*>(item)).simplified();
        if (shown == ownName) // a label that names its box is said as the box's caption
            continue;
        if (item->y() == lineTop) {
            phrases.back().text += QLatin1Char(' ') + shown;
            phrases.back().several = true;
        } else {
            phrases.push_back({shown});
            lineTop = item->y();
        }
    }
    return Joined(phrases);
}

} // namespace

// Keeps a window's description current, but not while the window is active:
// a screen reader reads a changed description whole, where the change's own
// announcement says it.
class Describer final : public QObject {
    Q_OBJECT
public:
    explicit Describer(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }
    // A hidden window is told anew once as it shows, for all the labels
    // written meanwhile: a screen reader may keep the first of several
    // descriptions given in a row.
    void LabelChanged()
    {
        if (window_.isActiveWindow() || !window_.isVisible())
            stale_ = true;
        else
            Refresh();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && stale_)
            Refresh();
        if (watched == &window_ && (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide)) {
            if (stale_)
                Refresh();
            // A notice that stayed shown would be said again as the window comes back.
            if (QWidget* notice = window_.findChild<QWidget*>(QLatin1String(NoticeName), Qt::FindDirectChildrenOnly);
                notice && event->type() == QEvent::Hide)
                notice->hide();
        }
        return false;
    }

private:
    void Refresh()
    {
        stale_ = false;
        const QString description = DescriptionOf(window_);
        if (description != window_.accessibleDescription())
            window_.setAccessibleDescription(description);
    }

    QWidget& window_;
    bool stale_ = true; // until the window first shows, with the labels it was made with
};

QString DescriptionOf(const QWidget& window)
{
    // The controls stand on a canvas inside the window's scroll area.
    const auto* scroll = window.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    const QWidget* canvas = scroll && scroll->widget() ? scroll->widget() : &window;
    return Tell(*canvas);
}

void PrepareSpeech(QWidget& window)
{
    [[maybe_unused]] static const bool once = (QAccessible::installFactory(SpeechInterface), true);
    window.setProperty(SpokenProperty, true);
    new Describer(window);
}

void LabelWritten(QLabel& label)
{
    if (auto* describer = label.window()->findChild<Describer*>(QString(), Qt::FindDirectChildrenOnly))
        describer->LabelChanged();
}

// With Qt's announcements: Orca 48 says at times only the name of a window
// that the focus comes back to; Orca 43, which says it all, has none.
void TellComingBack([[maybe_unused]] QWidget& window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (const QString description = DescriptionOf(window); !description.isEmpty())
        Announce(window, description);
#endif
}

// Qt's announcement where Qt has one; else a notification that draws
// nothing, named with the text and shown anew, which a screen reader speaks.
void Announce(QWidget& window, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From the focus: a screen reader may drop a second announcement soon
    // after the first from an object that is not the focus.
    QWidget* focus = window.focusWidget();
    QAccessibleAnnouncementEvent event(focus ? focus : &window, text);
    QAccessible::updateAccessibility(&event);
#else
    auto* notice = window.findChild<QWidget*>(QLatin1String(NoticeName), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(&window);
        notice->setObjectName(QLatin1String(NoticeName));
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 1, 1);
    }
    notice->hide();
    notice->setProperty(NoticeName, text);
    notice->show();
#endif
}

} // namespace havlo

#include "Speech.moc"
