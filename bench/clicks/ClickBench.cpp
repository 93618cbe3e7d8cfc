// Times each click of a game's road on the real windows, on a private Xvfb
// display: from the press to the end of the last frame that the click causes.
// Each run is a process of its own that shows the title, waits as a player
// would, plays the road once (the first clicks, which show most windows for
// the first time) and once more after hiding every window but the title (the
// later clicks). Runs of the game as it starts (windows readied in idle time
// after the title's first frame) alternate with runs in which every window is
// made on its first show, as before.
//
//   havlo_click_bench [--runs N] [--warmup N] [--pause MS] [--verbose]
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Appearance.h"
#include "Community.h"
#include "Country.h"
#include "FarmType.h"
#include "Form.h"
#include "FrontUnit.h"
#include "GameState.h"
#include "Household.h"
#include "Inputs.h"
#include "ChildRun.h"
#include "PrivateDisplay.h"
#include "Quantile.h"
#include "WindowSet.h"

extern char** environ;

namespace {

using havlo::FarmKind;
using havlo::bench::ChildResult;
using havlo::bench::ClockNs;
using havlo::bench::MonotonicNs;
using havlo::bench::Quantile;
using havlo::bench::RunChild;
using havlo::bench::RunEnvironment;

// The time the game's thread has run, which other programs on the machine do
// not lengthen.
std::int64_t ThreadCpuNs() { return ClockNs(CLOCK_THREAD_CPUTIME_ID); }

// The player's run -------------------------------------------------------

// Notes when the last frame ended: an update or expose of a window during
// which a widget painted. The backing store has been flushed to the window
// system by the time its handling returns.
class FrameClock : public QApplication {
public:
    using QApplication::QApplication;

    std::int64_t LastFrameEndNs() const { return lastFrameEnd_; }
    std::int64_t LastFrameEndCpuNs() const { return lastFrameEndCpu_; }

    bool notify(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A window readied in idle time paints once unseen.
        if (type == QEvent::Paint && receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isVisible())
            painted_ = true;
        const bool handled = QApplication::notify(receiver, event);
        if ((type == QEvent::UpdateRequest || type == QEvent::Expose) && painted_) {
            painted_ = false;
            lastFrameEnd_ = MonotonicNs();
            lastFrameEndCpu_ = ThreadCpuNs();
        }
        return handled;
    }

private:
    bool painted_ = false;
    std::int64_t lastFrameEnd_ = 0;
    std::int64_t lastFrameEndCpu_ = 0;
};

void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until no frame has ended for `quietMs`: whatever a
// click causes, an X server's expose included, has been painted by then.
void Settle(const FrameClock& app, int quietMs)
{
    for (int round = 0; round < 50; ++round) {
        const std::int64_t before = app.LastFrameEndNs();
        RunFor(quietMs);
        if (app.LastFrameEndNs() == before)
            return;
    }
}

struct Step {
    std::string name;
    havlo::TForm* window; // shown when the step comes, so already made
    const char* control;
    QPoint at{};          // where the press lands; null: the middle
};

const char* RankWord(FarmKind kind)
{
    switch (kind) {
    case FarmKind::Bishop: return "Bishop";
    case FarmKind::Chief: return "Chief";
    case FarmKind::Bondi: return "Bondi";
    case FarmKind::Poor: return "Poor";
    }
    return "";
}

std::vector<Step> Road(havlo::WindowSet& windows)
{
    std::vector<Step> road{
        {.name = "Enter", .window = windows.MainForm, .control = "EnterGameLabel"},
        {.name = "map", .window = windows.CountryForm, .control = "Image1"},
        {.name = "defaults", .window = windows.FormInput, .control = "ButtonDefaultValues"},
        {.name = "Start", .window = windows.FormInput, .control = "ButtonInputStart"},
    };
    for (FarmKind kind : havlo::FarmKinds) {
        const std::string rank = RankWord(kind);
        havlo::TForm* household = windows.Household(kind);
        // A radio button takes a press on its mark.
        road.push_back({.name = rank + ": rank", .window = windows.FormFarmType,
                        .control = havlo::NamesOf(kind).radioButton, .at = QPoint(8, 8)});
        road.push_back({.name = rank + ": stock", .window = household, .control = "ButtonStockDetails"});
        road.push_back({.name = rank + ": land", .window = household, .control = "ButtonStockGo"});
        road.push_back({.name = rank + ": community", .window = household, .control = "ButtonDistrictGo"});
        if (kind == FarmKind::Bishop)
            road.push_back({.name = rank + ": next year", .window = household, .control = "ButtonDecisionNextYearGo"});
    }
    return road;
}

constexpr int QuietMs = 100;

int Play(int argc, char* argv[], bool idle, int pauseMs)
{
    FrameClock app(argc, argv);
    // A blinking caret paints twice a second, answering no click.
    QApplication::setCursorFlashTime(0);
    // As the game started before it made its windows in idle time.
    if (!idle)
        QApplication::setWindowIcon(havlo::GameIcon());

    havlo::GameState state;
    havlo::WindowSet windows(state);
    // The longest span between two steps of the idle-time readying is the
    // longest that a click in the meantime can wait for its turn.
    std::int64_t lastStepNs = 0, longestStepNs = 0;
    auto stepEnded = [&lastStepNs, &longestStepNs] {
        const std::int64_t now = MonotonicNs();
        if (lastStepNs != 0)
            longestStepNs = std::max(longestStepNs, now - lastStepNs);
        lastStepNs = now;
    };
    for (havlo::TForm* window : windows.Windows()) {
        QObject::connect(window, &havlo::TForm::ControlsBuilt, stepEnded);
        QObject::connect(window, &havlo::TForm::FirstShowPrepared, stepEnded);
    }
    windows.MainForm->ShowForm();
    if (idle)
        windows.BuildInIdleTime(havlo::GameIcon());

    while (app.LastFrameEndNs() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const std::int64_t titleNs = app.LastFrameEndNs();
    lastStepNs = titleNs;
    if (const char* launch = std::getenv("HAVLO_LAUNCH_NS"); launch && *launch)
        std::printf("title\t%lld\n", static_cast<long long>(titleNs - std::strtoll(launch, nullptr, 10)));

    RunFor(pauseMs);
    const auto unready = std::ranges::count_if(windows.Windows(), [](havlo::TForm* w) { return !w->IsPrepared(); });
    if (idle && unready == 0)
        std::printf("readied\t%lld\t%lld\n", static_cast<long long>(lastStepNs - titleNs),
                    static_cast<long long>(longestStepNs));

    const std::vector<Step> road = Road(windows);
    for (const char* pass : {"first", "later"}) {
        if (std::strcmp(pass, "later") == 0) {
            for (havlo::TForm* window : windows.Windows())
                if (window != windows.MainForm)
                    window->HideForm();
            windows.MainForm->ShowForm();
            Settle(app, QuietMs);
        }
        for (const Step& step : road) {
            auto& target = step.window->Control<QWidget>(step.control);
            const QPoint at = step.at.isNull() ? target.rect().center() : step.at;
            const std::int64_t pressCpu = ThreadCpuNs();
            const std::int64_t press = MonotonicNs();
            QTest::mousePress(&target, Qt::LeftButton, {}, at);
            QTest::mouseRelease(&target, Qt::LeftButton, {}, at);
            Settle(app, QuietMs);
            const std::int64_t end = app.LastFrameEndNs();
            const bool painted = end > press;
            std::printf("click\t%s\t%s\t%lld\t%lld\n", pass, step.name.c_str(),
                        static_cast<long long>(painted ? end - press : -1),
                        static_cast<long long>(painted ? app.LastFrameEndCpuNs() - pressCpu : -1));
        }
    }
    std::fflush(stdout);
    return 0;
}

// The harness ------------------------------------------------------------

struct Options {
    int runs = 7;
    int warmup = 1;
    int pauseMs = 1000;
    bool verbose = false;
};

enum class Mode { Idle, OnDemand };
const char* ModeArgument(Mode mode) { return mode == Mode::Idle ? "idle" : "demand"; }

// One run's output, or empty when it failed.
std::string RunOnce(Mode mode, const Options& options, const std::string& display)
{
    const ChildResult child = RunChild(
        "/proc/self/exe", {"--play", ModeArgument(mode), "--pause", std::to_string(options.pauseMs)},
        RunEnvironment({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display}), options.verbose, 120'000'000'000);
    const std::string& output = child.output;
    const int status = child.status;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a %s run failed (status %d)\n", ModeArgument(mode), status);
        return {};
    }
    return output;
}

std::string Figure(const std::vector<double>& ms)
{
    if (ms.empty())
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f [%.1f, %.1f]", Quantile(ms, 0.5), Quantile(ms, 0.25), Quantile(ms, 0.75));
    return text;
}

struct Times {
    std::vector<double> wall, cpu; // ms
};

// By row name: the clicks in the road's order, the title's first frame and the
// end of the idle-time readying.
struct Series {
    std::vector<std::string> order;
    std::map<std::string, Times> first[2], later[2];
    std::vector<double> title[2], readied, longestStep;

    void Add(Mode mode, const std::string& output)
    {
        const auto m = static_cast<std::size_t>(mode);
        std::istringstream lines(output);
        std::string line;
        while (std::getline(lines, line)) {
            std::vector<std::string> fields;
            std::istringstream split(line);
            for (std::string field; std::getline(split, field, '\t');)
                fields.push_back(field);
            auto ms = [&](std::size_t at) { return static_cast<double>(std::stoll(fields.at(at))) / 1e6; };
            if (fields[0] == "title")
                title[m].push_back(ms(1));
            else if (fields[0] == "readied") {
                readied.push_back(ms(1));
                longestStep.push_back(ms(2));
            }
            else if (fields[0] == "click" && ms(3) >= 0) {
                if (std::ranges::find(order, fields[2]) == order.end())
                    order.push_back(fields[2]);
                Times& times = (fields[1] == "first" ? first : later)[m][fields[2]];
                times.wall.push_back(ms(3));
                times.cpu.push_back(ms(4));
            }
        }
    }
};

Options Parse(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> int {
            if (i + 1 >= argc)
                throw std::invalid_argument(arg + " needs a value");
            return std::stoi(argv[++i]);
        };
        if (arg == "--runs")
            options.runs = value();
        else if (arg == "--warmup")
            options.warmup = value();
        else if (arg == "--pause")
            options.pauseMs = value();
        else if (arg == "--verbose")
            options.verbose = true;
        else
            throw std::invalid_argument("unknown argument " + arg);
    }
    if (options.runs < 1 || options.warmup < 0 || options.pauseMs < 0)
        throw std::invalid_argument("--runs must be at least 1, --warmup and --pause at least 0");
    return options;
}

int Measure(const Options& options)
{
    const havlo::bench::PrivateDisplay display;
    Series series;
    for (int run = -options.warmup; run < options.runs; ++run) {
        // Each run starts with the other mode.
        const bool idleFirst = (run + options.warmup) % 2 == 0;
        for (Mode mode : {idleFirst ? Mode::Idle : Mode::OnDemand, idleFirst ? Mode::OnDemand : Mode::Idle}) {
            const std::string output = RunOnce(mode, options, display.Name());
            if (output.empty())
                return 1;
            if (run >= 0)
                series.Add(mode, output);
        }
    }

    constexpr auto Idle = static_cast<std::size_t>(Mode::Idle);
    constexpr auto OnDemand = static_cast<std::size_t>(Mode::OnDemand);
    std::printf("%d runs each, the road begun %d ms after the title's first frame. From the press to the end of the "
                "last frame it causes, ms, median [q1, q3]: wall time, and the game thread's CPU time\n\n",
                options.runs, options.pauseMs);
    const char* heads[] = {"first, readied in idle time", "first, made on first show", "later"};
    std::printf("%-18s", "click");
    for (const char* head : heads)
        std::printf(" | %-39s", head);
    std::printf("\n%-18s", "");
    for (std::size_t i = 0; i < std::size(heads); ++i)
        std::printf(" | %-19s %-19s", "wall", "CPU");
    std::printf("\n");
    for (const std::string& name : series.order) {
        std::printf("%-18s", name.c_str());
        for (const Times* times : {&series.first[Idle][name], &series.first[OnDemand][name], &series.later[Idle][name]})
            std::printf(" | %-19s %-19s", Figure(times->wall).c_str(), Figure(times->cpu).c_str());
        std::printf("\n");
    }
    std::printf("\ntitle's first frame from launch, ms: %s (game as it starts), %s (windows made on first show)\n",
                Figure(series.title[Idle]).c_str(), Figure(series.title[OnDemand]).c_str());
    std::printf("all windows readied %s ms after the title's first frame (in %zu of %d runs within the pause); "
                "longest step %s ms\n",
                Figure(series.readied).c_str(), series.readied.size(), options.runs, Figure(series.longestStep).c_str());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        if (argc >= 5 && std::strcmp(argv[1], "--play") == 0)
            return Play(argc, argv, std::strcmp(argv[2], "idle") == 0, std::stoi(argv[4]));
        return Measure(Parse(argc, argv));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "havlo_click_bench: %s\n", failure.what());
        return 2;
    }
}
