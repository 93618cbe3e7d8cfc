// Long random plays of the real windows: a player who clicks everything,
// types anything, presses keys and closes windows, with the game's rules
// checked after every action. A failing play is cut down to the fewest actions
// that still break the same rule, and printed with its seed.
//
// HAVLO_MONKEY_SEED=<n> adds a play with that seed; HAVLO_MONKEY_ACTIONS=<n>
// sets the actions per play (2000); HAVLO_MONKEY_TRACE=1 prints every action
// before it is taken, which is what is left to go by after a crash.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "ScreenFixture.h"

namespace {

enum class Kind { Click, Type, Set, Key, Close, NewGame };

// One action of the player. Its target is named by window and by place among
// the window's controls, so that it can be taken again on fresh windows.
struct Action {
    Kind kind;
    QString window;
    int control = -1; // among Controls(window); -1 for the window itself
    QString name;     // the control's name or class, for the report
    QString text;     // typed or set
    Qt::Key key = Qt::Key_unknown;
};

// The controls a player can reach on a window, in the order of creation.
QList<QWidget*> Controls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget) ||
            qobject_cast<QGroupBox*>(widget) || qobject_cast<QLineEdit*>(widget))
            controls << widget;
    return controls;
}

QString Shown(const QString& text)
{
    QString shown;
    for (const QChar c : text.left(40))
        shown += c.isPrint() && c != u'\\' ? QString(c) : QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QChar(u'0'));
    if (text.size() > 40)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return u'"' + shown + u'"';
}

QString Describe(const Action& action)
{
    const QString target = action.window + u'/' + (action.control < 0 ? QStringLiteral("(window)") : action.name);
    switch (action.kind) {
    case Kind::Click:
        return "click " + target;
    case Kind::Type:
        return "type " + Shown(action.text) + " into " + target;
    case Kind::Set:
        return "set " + Shown(action.text) + " into " + target;
    case Kind::Key:
        return "key " + QKeySequence(action.key).toString() + " on " + target;
    case Kind::Close:
        return "close " + action.window;
    case Kind::NewGame:
        return "end the game and start a new one";
    }
    return {};
}

// The texts a player might put into a box.
QString RandomText(QRandomGenerator& random)
{
    static const QStringList strange{
        QStringLiteral("ø"), QStringLiteral("ß"), QStringLiteral("Ω"), QStringLiteral("€"), QStringLiteral("漢字"),
        QStringLiteral("🐄"), QStringLiteral("שלום"), QStringLiteral("e\u0301"), QStringLiteral("\u00a0"),
        QStringLiteral("\u200b"), QStringLiteral("\u202e"), QStringLiteral("１２"), QStringLiteral("٣"),
    };
    static const QStringList control{"\t", "\n", "\r", "\x01", "\x1b", "\x7f", "\b"};
    static const QStringList numbers{"4400", "700", "75", "100", "1.5", "1", "40", "9", "60", "15", "10",
                                     "0", "-5", "250", "$1F", "x1F", "0x10", " 12", "12 ", "-2147483648",
                                     "2147483647", "2147483648", "1e2", ".", "1E", "9e9", "+3", "-0"};
    auto pick = [&](const QStringList& list) { return list.at(random.bounded(int(list.size()))); };
    switch (random.bounded(7)) {
    case 0:
        return {};
    case 1: { // huge
        static const QStringList alphabet{"0", "1", "5", "9", "a", "X", " ", ".", ",", "-", "+", "$", "e",
                                          "\t", QStringLiteral("漢"), QStringLiteral("ø"), QStringLiteral("🐄")};
        QString huge;
        while (huge.size() < 10'000)
            huge += pick(alphabet);
        return huge;
    }
    case 2: {
        QString text;
        for (int i = random.bounded(1, 4); i > 0; --i)
            text += pick(strange);
        return text;
    }
    case 3:
        return pick(control) + pick(numbers) + pick(control);
    case 4:
        return QString::number(random.generate64() % 1'000'000'000'000ULL).left(random.bounded(1, 13));
    default:
        return pick(numbers);
    }
}

Qt::Key KeyOf(char16_t c)
{
    switch (c) {
    case u'\t': return Qt::Key_Tab;
    case u'\n':
    case u'\r': return Qt::Key_Return;
    case u'\b': return Qt::Key_Backspace;
    case u'\x1b': return Qt::Key_Escape;
    case u'\x7f': return Qt::Key_Delete;
    default: return c >= 0x20 && c < 0x7f ? QTest::asciiToKey(char(c)) : Qt::Key_unknown;
    }
}

// Types a text key by key, as QTest::keyClicks does, but with the text of
// each key whole, so that characters beyond Latin-1 arrive as typed.
void TypeText(QWidget* box, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString unit = text.mid(i, pair ? 2 : 1);
        const Qt::Key key = KeyOf(text.at(i).unicode());
        QTest::sendKeyEvent(QTest::Click, box, key, unit, Qt::NoModifier);
        i += pair;
    }
}

int ActionsPerPlay()
{
    const int actions = qEnvironmentVariableIntValue("HAVLO_MONKEY_ACTIONS");
    return actions > 0 ? actions : 2000;
}

} // namespace

class MonkeyTest : public ScreenFixture {
    Q_OBJECT

    // A broken rule: a short name to tell one rule from another, and what happened.
    struct Broken {
        QString rule, what;
    };

    // What the rules compare an action's outcome with.
    struct Before {
        havlo::ScenarioParameters scenario;
        int year;
    };

    struct Tally {
        int games = 0, starts = 0, years = 0, boxes = 0;
    };

    bool titleLeft_ = false; // the title has been hidden in this game
    int startPresses_ = 0;
    Tally tally_;

    void NewGame()
    {
        StartGame();
        titleLeft_ = false;
        ++tally_.games;
        connect(Control<QPushButton>("FormInput", "ButtonInputStart"), &QAbstractButton::clicked, this,
                [this] { ++startPresses_; });
    }

    QList<havlo::TForm*> VisibleForms() const
    {
        QList<havlo::TForm*> shown;
        for (havlo::TForm* form : Windows())
            if (form->isVisible())
                shown << form;
        return shown;
    }

    static QList<QWidget*> Reachable(QWidget* window)
    {
        QList<QWidget*> reachable;
        for (QWidget* control : Controls(window))
            if (control->isVisible() && control->isEnabled())
                reachable << control;
        return reachable;
    }

    Action Target(Kind kind, QWidget* window, QWidget* control) const
    {
        const int index = control && control != window ? int(Controls(window).indexOf(control)) : -1;
        const QString name = index < 0 ? QString()
                             : control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                               : control->objectName();
        return {kind, window->objectName(), index, name, {}, Qt::Key_unknown};
    }

    // The next action of a player who knows nothing of the game: only what
    // is on the screen, and what they did last.
    Action Generate(QRandomGenerator& random, const std::vector<Action>& done) const
    {
        // A player may end a game at any time and start anew; without that,
        // a closed map would keep the title and the input window out of
        // reach for the rest of the play.
        if (random.bounded(200) == 0)
            return {Kind::NewGame, {}, -1, {}, {}, Qt::Key_unknown};
        // Players press a button again and again: a year on, and another.
        if (!done.empty() && (done.back().kind == Kind::Click || done.back().kind == Kind::Key) &&
            random.bounded(5) == 0)
            return done.back();
        // A player stays with the window in front, and goes where there is
        // something to press or fill in rather than to a page of text.
        const QList<havlo::TForm*> shown = VisibleForms();
        QList<int> weights;
        int total = 0;
        for (havlo::TForm* form : shown) {
            int weight = 1;
            for (QWidget* control : Reachable(form))
                weight += qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control);
            weight *= form == QApplication::activeWindow() ? 3 : 1;
            weights << weight;
            total += weight;
        }
        havlo::TForm* window = shown.front();
        for (int ticket = random.bounded(total), at = 0; at < shown.size(); ticket -= weights.at(at++))
            if (ticket < weights.at(at)) {
                window = shown.at(at);
                break;
            }
        const QList<QWidget*> reachable = Reachable(window);
        auto pick = [&](auto keep) -> QWidget* {
            QList<QWidget*> some;
            for (QWidget* control : reachable)
                if (keep(control))
                    some << control;
            return some.isEmpty() ? nullptr : some.at(random.bounded(int(some.size())));
        };
        const int roll = random.bounded(100);
        if (roll < 70) {
            auto* box = qobject_cast<QLineEdit*>(pick([](QWidget* c) { return qobject_cast<QLineEdit*>(c); }));
            if (roll >= 50 && box) {
                QString text = RandomText(random);
                // A huge text is set, not typed: at every key the box lays out
                // all it holds, and ten thousand keys would take minutes.
                const Kind kind = text.size() > 100 || random.bounded(2) ? Kind::Set : Kind::Type;
                Action action = Target(kind, window, box);
                action.text = std::move(text);
                return action;
            }
            // Buttons, pressable labels and radio buttons are what invites a
            // click; labels, group boxes and boxes get one now and then.
            QWidget* control = random.bounded(4) ? pick([](QWidget* c) { return qobject_cast<QAbstractButton*>(c); })
                                                 : nullptr;
            if (!control)
                control = pick([](QWidget*) { return true; });
            return control ? Target(Kind::Click, window, control) : Target(Kind::Close, window, nullptr);
        }
        if (roll < 94) {
            static constexpr std::array keys{Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                             Qt::Key_Enter, Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,
                                             Qt::Key_Right};
            // Keys go where the focus is, when it is on a window of the game.
            QWidget* focus = QApplication::focusWidget();
            QWidget* target = nullptr;
            for (havlo::TForm* form : shown)
                if (focus && focus->isVisible() && (focus == form || form->isAncestorOf(focus))) {
                    window = form;
                    target = focus;
                }
            if (!target)
                target = pick([](QWidget*) { return true; });
            Action action = Target(Kind::Key, window, target ? target : window);
            action.key = keys[random.bounded(int(keys.size()))];
            return action;
        }
        // Only a window with a close box: the chooser has none.
        QList<havlo::TForm*> closable;
        for (havlo::TForm* form : shown)
            if (!(form->windowFlags() & Qt::CustomizeWindowHint) || (form->windowFlags() & Qt::WindowCloseButtonHint))
                closable << form;
        if (closable.isEmpty())
            return Target(Kind::Click, window, window);
        return Target(Kind::Close, closable.at(random.bounded(int(closable.size()))), nullptr);
    }

    // Takes the action on the current windows; one whose target is not
    // there to take it, as in a replay without the action that showed it,
    // does nothing.
    void Take(const Action& action)
    {
        QWidget* window = Form(action.window);
        if (!window->isVisible())
            return;
        QWidget* target = window;
        if (action.control >= 0) {
            const QList<QWidget*> controls = Controls(window);
            if (action.control >= controls.size())
                return;
            target = controls.at(action.control);
            if (!target->isVisible() || !target->isEnabled())
                return;
        }
        // A click or a key on a window behind the others brings it to the
        // front first, as the window manager would.
        if (action.kind != Kind::Close && action.kind != Kind::Set && QApplication::activeWindow() != window) {
            window->activateWindow();
            QCoreApplication::processEvents();
        }
        switch (action.kind) {
        case Kind::Click:
            // A radio button takes clicks on its mark and its caption only.
            if (qobject_cast<QRadioButton*>(target))
                QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, 8));
            else
                QTest::mouseClick(target, Qt::LeftButton);
            break;
        case Kind::Type:
            TypeText(target, action.text);
            break;
        case Kind::Set:
            if (auto* box = qobject_cast<QLineEdit*>(target))
                box->setText(action.text);
            break;
        case Kind::Key:
            QTest::keyClick(target, action.key);
            break;
        case Kind::Close:
            window->close();
            break;
        case Kind::NewGame:
            break;
        }
    }

    // Runs `action` and answers every message box that comes up meanwhile
    // with its OK button; returns what the boxes said. The timer is owned
    // here, so it cannot outlive what it writes to.
    template <class Act> static QStringList AnsweringBoxes(Act action)
    {
        QStringList boxes;
        QTimer answer;
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [&boxes] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->objectName() + u' ' + box->text();
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    ok->click();
                else
                    box->done(0);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                boxes << QString::fromLatin1(dialog->metaObject()->className());
                dialog->done(0);
            }
        });
        answer.start();
        action();
        return boxes;
    }

    std::optional<Broken> Check(const Before& before, int startPresses, const QStringList& boxes)
    {
        if (QApplication::activeModalWidget())
            return Broken{"modal", "a modal window stayed open"};
        const bool started = startPresses_ > startPresses;
        for (const QString& box : boxes) {
            if (!box.startsWith(QLatin1String("ConversionErrorBox ")))
                return Broken{"failure", "a box other than the conversion error: " + box};
            if (!started)
                return Broken{"failure", "the conversion error without \"Start\""};
            if (!Form("FormInput")->isVisible())
                return Broken{"failure", "the input window went away with the conversion error"};
        }
        if (state->Bishop.Year < before.year)
            return Broken{"year", QStringLiteral("the bishop's year went back from %1 to %2")
                                      .arg(before.year)
                                      .arg(state->Bishop.Year)};
        QStringList households;
        const havlo::RankNames* shown = nullptr;
        for (havlo::FarmKind kind : havlo::FarmKinds)
            if (Form(havlo::NamesOf(kind).household)->isVisible()) {
                shown = &havlo::NamesOf(kind);
                households << shown->household;
            }
        if (households.size() > 1)
            return Broken{"households", "households shown at once: " + households.join(", ")};
        if (shown && !Control<QRadioButton>("FormFarmType", shown->radioButton)->isChecked())
            return Broken{"households", QStringLiteral("%1 is shown but not chosen").arg(shown->household)};
        if (windows->MainForm->isVisible() && titleLeft_)
            return Broken{"title", "the title came back"};
        titleLeft_ = titleLeft_ || !windows->MainForm->isVisible();
        if (!(state->Scenario == before.scenario)) {
            if (!started)
                return Broken{"scenario", "the scenario changed without \"Start\""};
            if (Form("FormInput")->isVisible() || !Form("FormFarmType")->isVisible())
                return Broken{"scenario", "the scenario changed, but the chooser did not take over"};
        }
        return std::nullopt;
    }

    // One action and the rules after it.
    std::optional<Broken> Step(const Action& action)
    {
        if (action.kind == Kind::NewGame) {
            NewGame(); // nothing to compare with the game before
            return std::nullopt;
        }
        const Before before{state->Scenario, state->Bishop.Year};
        const int startPresses = startPresses_;
        QStringList boxes;
        try {
            boxes = AnsweringBoxes([&] {
                Take(action);
                QCoreApplication::processEvents(); // paint, as a player's screen would
            });
        } catch (const std::exception& failure) {
            return Broken{"exception", "an exception escaped: " + QString::fromUtf8(failure.what())};
        } catch (...) {
            return Broken{"exception", "an unknown exception escaped"};
        }
        tally_.boxes += int(boxes.size());
        tally_.years += state->Bishop.Year - before.year;
        tally_.starts += startPresses_ > startPresses && boxes.isEmpty();
        return Check(before, startPresses, boxes);
    }

    struct Outcome {
        std::optional<Broken> broken;
        qsizetype at = -1; // the action after which a rule broke
    };

    // Plays on a fresh game: `count` new actions drawn from `random` and
    // appended to `actions`, or, without `random`, `actions` again. When no
    // window is left (the title closed, or every window after it) that game
    // is over and the next action starts a new one.
    Outcome Play(std::vector<Action>& actions, QRandomGenerator* random, int count)
    {
        static const bool trace = qEnvironmentVariableIntValue("HAVLO_MONKEY_TRACE") > 0;
        NewGame();
        const qsizetype total = random ? count : qsizetype(actions.size());
        for (qsizetype i = 0; i < total; ++i) {
            if (VisibleForms().isEmpty())
                NewGame();
            if (random)
                actions.push_back(Generate(*random, actions));
            if (trace)
                qInfo("%lld: %s", static_cast<long long>(i), qPrintable(Describe(actions[i])));
            if (std::optional<Broken> broken = Step(actions[i]))
                return {broken, i};
        }
        return {};
    }

    // Delta debugging: drops ever smaller runs of actions while the rest,
    // played on fresh windows, still breaks the same rule. Stops early, with
    // what it has, after replaying a bounded number of actions.
    std::vector<Action> Reduce(std::vector<Action> failing, const QString& rule)
    {
        constexpr std::size_t Budget = 100'000;
        std::size_t replayed = 0;
        auto fails = [&](std::vector<Action> candidate) {
            replayed += candidate.size();
            const Outcome outcome = Play(candidate, nullptr, 0);
            return outcome.broken && outcome.broken->rule == rule;
        };
        std::size_t parts = 2;
        while (failing.size() > 1 && replayed < Budget) {
            const std::size_t chunk = (failing.size() + parts - 1) / parts;
            bool dropped = false;
            for (std::size_t start = 0; start < failing.size() && replayed < Budget; start += chunk) {
                std::vector<Action> rest(failing.begin(), failing.begin() + qsizetype(start));
                rest.insert(rest.end(), failing.begin() + qsizetype(std::min(start + chunk, failing.size())),
                            failing.end());
                if (fails(rest)) {
                    failing = std::move(rest);
                    parts = std::max<std::size_t>(parts - 1, 2);
                    dropped = true;
                    break;
                }
            }
            if (!dropped) {
                if (parts >= failing.size())
                    break;
                parts = std::min(parts * 2, failing.size());
            }
        }
        return failing;
    }

private slots:
    void randomPlaysKeepTheRules_data()
    {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1u, 1050u, 20240u, 777777u, 3141592653u})
            QTest::addRow("seed %u", seed) << seed;
        bool given = false;
        const quint32 seed = qEnvironmentVariable("HAVLO_MONKEY_SEED").toUInt(&given);
        if (given)
            QTest::addRow("seed %u (HAVLO_MONKEY_SEED)", seed) << seed;
    }

    void randomPlaysKeepTheRules()
    {
        QFETCH(quint32, seed);
        // Keys no control takes, and window hints the offscreen platform cannot pass on.
        QuietMessages({QStringLiteral("Keyboard event not accepted"), QStringLiteral("This plugin does not support")});
        qInfo("monkey seed %u, %d actions", seed, ActionsPerPlay());
        QRandomGenerator random(seed);
        std::vector<Action> actions;
        tally_ = {};
        const Outcome outcome = Play(actions, &random, ActionsPerPlay());
        const Tally tally = tally_;
        qInfo("%d games, %d good starts, %d years on, %d boxes answered", tally.games, tally.starts, tally.years,
              tally.boxes);
        if (outcome.broken) {
            const Broken broken = *outcome.broken;
            actions.resize(std::size_t(outcome.at) + 1);
            const std::vector<Action> fewest = Reduce(actions, broken.rule);
            QString report = QStringLiteral("seed %1, action %2: %3\nthe fewest actions that break it (%4):")
                                 .arg(seed)
                                 .arg(outcome.at)
                                 .arg(broken.what)
                                 .arg(fewest.size());
            for (const Action& action : fewest)
                report += "\n  " + Describe(action);
            QFAIL(qPrintable(report));
        }
        // A play that never gets past the input window has tried little.
        QVERIFY2(tally.starts > 0, qPrintable(QStringLiteral("seed %1 never started a farm").arg(seed)));
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
