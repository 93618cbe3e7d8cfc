// Linked into a program, reports the first painted frame of its first window:
// once that frame is done (the backing store painted and flushed, when the
// event loop is back), prints the time since launch and ends the process at
// once. The peak memory that the harness reads is then that of the start-up
// alone, not of a tear-down (Qt loads the whole fontconfig set-up when its
// font database is destroyed, even in a program that never drew a text).
// It hooks in as the application object is made, so the game's own main()
// runs unchanged.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// Under Wine no clock of the program's is the harness's: wine-startup.sh
// times the whole process from outside, and the probe only ends it.
std::int64_t ElapsedSinceLaunchNs() { return -1; }
#else
std::int64_t NowNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The harness sets HAVLO_LAUNCH_NS, CLOCK_MONOTONIC just before it forks. Run
// by hand, the start time from /proc/self/stat (in clock ticks since boot, so
// only to 10 ms) is taken against CLOCK_BOOTTIME instead.
std::int64_t ElapsedSinceLaunchNs()
{
    if (const char* launch = std::getenv("HAVLO_LAUNCH_NS"); launch && *launch)
        return NowNs(CLOCK_MONOTONIC) - std::strtoll(launch, nullptr, 10);

    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // Field 22; the command name (field 2) may hold blanks, so count after its ")".
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {}
    const std::int64_t ticks = std::strtoll(field.c_str(), nullptr, 10);
    return NowNs(CLOCK_BOOTTIME) - ticks * 1'000'000'000 / sysconf(_SC_CLK_TCK);
}
#endif

class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow()) {
            seen_ = true;
            QTimer::singleShot(0, this, [] {
                std::printf("first-paint-ns %lld\n", static_cast<long long>(ElapsedSinceLaunchNs()));
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void InstallProbe() { QCoreApplication::instance()->installEventFilter(new FirstPaintProbe); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
