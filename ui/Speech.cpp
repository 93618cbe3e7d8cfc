#include "Speech.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QAccessibleWidget>
#include <QEvent>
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

// Labels whose tops lie this close stand on one line of the window: a
// figure and its words are placed a few pixels apart at most.
constexpr int LineTolerance = 8;

QString Shown(const QLabel& label) { return label.text().simplified(); }

// A label as a screen reader meets it: its text is its name. Qt's own gives a
// label that shows nothing the caption of its group box as a name, so that
// reviewing a line read "121 Cattle Your Stock".
class LabelInterface final : public QAccessibleWidget {
public:
    explicit LabelInterface(QLabel* label)
        : QAccessibleWidget(label, label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic)
    {
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const auto* label = static_cast<const QLabel*>(widget());
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }
};

// What the game's windows bear: the labels a screen reader meets, and the
// notice that says an announcement with Qt before 6.8 (Announce).
constexpr const char* SpokenProperty = "havloSpoken";
constexpr const char* NoticeName = "havloNotice";

// The game's own accessible interfaces, before Qt's: its windows' labels and
// their notices. A label of Qt's own boxes keeps Qt's.
QAccessibleInterface* SpeechInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String("QLabel")) {
        auto* label = static_cast<QLabel*>(object);
        if (label->window()->property(SpokenProperty).toBool())
            return new LabelInterface(label);
    } else if (key == QLatin1String("QWidget") && object->objectName() == QLatin1String(NoticeName)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

// `next` after `text`: with a plain space where `text` ends in a stop of its
// own, else with `separator`.
void Append(QString& text, const QString& next, QLatin1String separator)
{
    if (next.isEmpty())
        return;
    if (text.isEmpty())
        text = next;
    else if (QStringLiteral(".:;,!?").contains(text.back()))
        text += QLatin1Char(' ') + next;
    else
        text += separator + next;
}

bool HoldsBoxes(const QWidget& container)
{
    return container.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

// The labels that show something and the group boxes of `container`, by
// lines from the top, each line from the left.
std::vector<QWidget*> InReadingOrder(const QWidget& container)
{
    std::vector<QWidget*> items;
    for (QObject* child : container.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        if ((label && !Shown(*label).isEmpty()) || qobject_cast<QGroupBox*>(widget))
            items.push_back(widget);
    }
    std::ranges::stable_sort(items, {}, &QWidget::y);
    for (std::size_t start = 0, end = 0; start < items.size(); start = end) {
        for (end = start + 1; end < items.size() && items[end]->y() - items[start]->y() <= LineTolerance; ++end) {
        }
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                         items.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    }
    return items;
}

// What `container` tells: each line of labels a phrase, a group box's caption
// and its own phrases a block; phrases joined by `separator`. A caption that
// is the window's own name is not said again.
QString Tell(const QWidget& container, QLatin1String separator)
{
    const QString windowName = container.window()->accessibleName().simplified();
    const QString ownName = container.accessibleName().simplified(); // a box's, said as its caption
    if (HoldsBoxes(container))
        return {};
    QString told;
    QString line;
    int lineTop = 0;
    const auto endLine = [&] {
        Append(told, line, separator);
        line.clear();
    };
    for (QWidget* item : InReadingOrder(container)) {
        if (const auto* group = qobject_cast<QGroupBox*>(item)) {
            endLine();
            const QString caption = (group->accessibleName().isEmpty() ? group->title() : group->accessibleName()).simplified();
            const QString content = Tell(*group, QLatin1String(", "));
            // A box that tells nothing but its caption is left out with it.
            if (content.isEmpty())
                continue;
            QString block = caption == windowName ? QString() : caption;
            Append(block, content, QLatin1String(". "));
            Append(told, block, QLatin1String(". "));
            continue;
        }
        // A label that names its box is said as the box's caption.
        if (Shown(*static_cast<QLabel*>(item)) == ownName)
            continue;
        if (!line.isEmpty() && item->y() - lineTop > LineTolerance)
            endLine();
        if (line.isEmpty())
            lineTop = item->y();
        Append(line, Shown(*static_cast<QLabel*>(item)), QLatin1String(" "));
    }
    endLine();
    return told;
}

} // namespace

// Keeps a window's description current. While the window is active it is
// left as it was, and brought up to date as the window is left: a screen
// reader that speaks a change of the active window's description (Orca 48)
// would otherwise read the whole window again after every change, which the
// change's own announcement says.
class Describer final : public QObject {
    Q_OBJECT
public:
    explicit Describer(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }
    // A hidden window is told anew as it shows, once for all the labels
    // written meanwhile: Orca 48 keeps the first of several descriptions
    // that a window is given in a row, as the bishop's stock window is when
    // its five figures are written.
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
    return Tell(*canvas, QLatin1String(". "));
}

void PrepareSpeech(QWidget& window)
{
    static const bool installed = [] {
        QAccessible::installFactory(SpeechInterface);
        return true;
    }();
    (void)installed;
    window.setProperty(SpokenProperty, true);
    new Describer(window);
}

void LabelWritten(QLabel& label)
{
    if (auto* describer = label.window()->findChild<Describer*>(QString(), Qt::FindDirectChildrenOnly))
        describer->LabelChanged();
}

// Orca 43 reads a window's name and description whenever the window becomes
// active, but for one that became active while a key was down (the Alt of
// Alt+F4). Orca 48 leaves the description out, and at times the name too,
// where the window that was active vanished before this one became active,
// as it does when the player closes the window above. There the window says
// both itself.
void TellComingBack(QWidget& window, [[maybe_unused]] bool whileKeysHeld)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!whileKeysHeld)
        return;
#endif
    if (const QString description = DescriptionOf(window); !description.isEmpty())
        Announce(window, window.accessibleName() + QStringLiteral(". ") + description);
}

// How a screen reader hears what changes where the focus is not. Qt 6.8
// sends announcements, which Orca 48 speaks. Qt 6.4 has none, and Orca 43
// speaks neither a label's new text nor a description's change; it does
// speak the name of a notification each time one shows: the window holds a
// notification that draws nothing, named with the text and shown anew.
void Announce(QWidget& window, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From the focus where the window holds it: Orca drops a second event
    // of a kind from an object other than the focus within a tenth of a
    // second, and a year may follow a year as fast.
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
    notice->setAccessibleName(text);
    notice->show();
#endif
}

} // namespace havlo

#include "Speech.moc"
