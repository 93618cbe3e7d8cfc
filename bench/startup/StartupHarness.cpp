// Launches the game's start-up and the bare baseline as whole processes, many
// times each and interleaved, and compares the time to the first painted frame
// and the peak resident memory, offscreen and on a private Xvfb display. A
// third case, the baseline with one text in the default font, shows what the
// first text of any Qt program adds to the baseline; a fourth and a fifth,
// the game in Danish and in Icelandic, what a translation adds to the game
// (Icelandic with the Qt words the game carries, Danish with Debian's).
//
//   havlo_startup_harness [--runs N] [--warmup N] [--platform offscreen|xvfb|both]
//                         [--game PATH] [--baseline PATH] [--verbose]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ChildRun.h"
#include "PrivateDisplay.h"
#include "Quantile.h"

extern char** environ;

namespace {

using havlo::bench::ChildResult;
using havlo::bench::PrivateDisplay;
using havlo::bench::Quantile;
using havlo::bench::RunChild;
using havlo::bench::RunEnvironment;

struct Options {
    int runs = 30;
    int warmup = 3;
    std::vector<std::string> platforms{"offscreen", "xvfb"};
    std::string game, baseline;
    bool verbose = false;
};

struct Sample {
    double firstPaintMs;
    double peakRssMiB;
};

struct Case {
    const char* name;
    std::string program;
    const char* setting; // for the baseline's environment (HAVLO_BASELINE), null for none
    const char* language; // the desktop's language (LANGUAGE)
};

std::optional<Sample> RunOnce(const Case& run, const std::vector<std::string>& settings, bool verbose)
{
    const std::string& program = run.program;
    // A start-up that never paints is killed after a while rather than waited for.
    std::vector<std::string> environment = settings;
    // Every case on a desktop in English, the Danish one's player choosing
    // Danish by LANGUAGE: LANGUAGE counts only beside a messages locale other
    // than C.
    environment.push_back("LANG=en_GB.UTF-8");
    environment.push_back(std::string("LANGUAGE=") + run.language);
    if (run.setting)
        environment.push_back(run.setting);
    const ChildResult child = RunChild(program, {}, RunEnvironment(environment), verbose, 30'000'000'000);
    const std::string& output = child.output;
    const int status = child.status;
    const rusage& usage = child.usage;
    const auto at = output.find("first-paint-ns ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s did not report a first paint (status %d)\n", program.c_str(), status);
        return std::nullopt;
    }
    const long long ns = std::strtoll(output.c_str() + at + std::strlen("first-paint-ns "), nullptr, 10);
    return Sample{static_cast<double>(ns) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// A program file just written (by the linker, cp or dpkg) sits in the page
// cache in large blocks, and every page of such a block that the program
// touches maps the whole block into it: the peak memory of a large program
// then depends on how its file was last written. Both programs are dropped
// from the cache before the warm-up, so that they are read back as a program
// is after a restart of the machine.
void DropFromPageCache(const std::string& program)
{
    const int fd = open(program.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + program);
    fdatasync(fd); // pages not yet written cannot be dropped
    const int failed = posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
    if (failed != 0)
        throw std::runtime_error("cannot drop " + program + " from the page cache");
}

struct Series {
    std::vector<double> ms, mib;
};

void Print(const std::string& platform, const char* name, const Series& series)
{
    std::printf("%-10s %-9s %4zu   %7.1f  [%6.1f, %6.1f]   %7.1f  [%6.1f, %6.1f]\n", platform.c_str(), name,
                series.ms.size(), Quantile(series.ms, 0.5), Quantile(series.ms, 0.25), Quantile(series.ms, 0.75),
                Quantile(series.mib, 0.5), Quantile(series.mib, 0.25), Quantile(series.mib, 0.75));
}

bool Measure(const Options& options, const std::string& platform)
{
    std::optional<PrivateDisplay> display;
    std::vector<std::string> settings;
    if (platform == "xvfb") {
        display.emplace();
        settings = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display->Name()};
    } else {
        settings = {"QT_QPA_PLATFORM=" + platform};
    }

    const Case cases[] = {
        {"game", options.game, nullptr, "en"},
        {"baseline", options.baseline, nullptr, "en"},
        {"text", options.baseline, "HAVLO_BASELINE=text", "en"},
        {"game-da", options.game, nullptr, "da"},
        {"game-is", options.game, nullptr, "is"},
        {"game-sv", options.game, nullptr, "sv"},
    };
    constexpr std::size_t Cases = std::size(cases);
    for (const Case& run : cases)
        DropFromPageCache(run.program);
    Series series[Cases];
    for (int run = -options.warmup; run < options.runs; ++run) {
        // Each run starts with another case, so that none always runs on a
        // cache that another has just warmed.
        for (std::size_t turn = 0; turn < Cases; ++turn) {
            const std::size_t at = (turn + static_cast<std::size_t>(run + options.warmup)) % Cases;
            const std::optional<Sample> sample = RunOnce(cases[at], settings, options.verbose);
            if (!sample)
                return false;
            if (run < 0)
                continue;
            series[at].ms.push_back(sample->firstPaintMs);
            series[at].mib.push_back(sample->peakRssMiB);
        }
    }
    for (std::size_t at = 0; at < Cases; ++at)
        Print(platform, cases[at].name, series[at]);
    // game against text, text against baseline, the game in Danish, in
    // Icelandic and in Swedish against the game in English
    for (const auto& [at, against] :
         {std::pair{0, 2}, std::pair{2, 1}, std::pair{3, 0}, std::pair{4, 0}, std::pair{5, 0}})
        std::printf("%-10s %-9s        time %.2fx   peak memory %.2fx   (%s / %s)\n", platform.c_str(), "ratio",
                    Quantile(series[at].ms, 0.5) / Quantile(series[against].ms, 0.5),
                    Quantile(series[at].mib, 0.5) / Quantile(series[against].mib, 0.5), cases[at].name,
                    cases[against].name);
    std::printf("\n");
    std::fflush(stdout);
    return true;
}

Options Parse(int argc, char* argv[])
{
    Options options;
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    options.game = here / "havlo_startup_game";
    options.baseline = here / "havlo_startup_baseline";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--runs")
            options.runs = std::stoi(value());
        else if (arg == "--warmup")
            options.warmup = std::stoi(value());
        else if (arg == "--platform") {
            const std::string platform = value();
            options.platforms = platform == "both" ? std::vector<std::string>{"offscreen", "xvfb"}
                                                   : std::vector<std::string>{platform};
        } else if (arg == "--game")
            options.game = value();
        else if (arg == "--baseline")
            options.baseline = value();
        else if (arg == "--verbose")
            options.verbose = true;
        else
            throw std::invalid_argument("unknown argument " + arg);
    }
    if (options.runs < 1 || options.warmup < 0)
        throw std::invalid_argument("--runs must be at least 1 and --warmup at least 0");
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        const Options options = Parse(argc, argv);
        std::printf("%-10s %-9s %4s   %-26s   %-26s\n", "platform", "case", "runs", "first paint, ms: median [q1, q3]",
                    "peak RSS, MiB: median [q1, q3]");
        for (const std::string& platform : options.platforms)
            if (!Measure(options, platform))
                return 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "havlo_startup_harness: %s\n", failure.what());
        return 2;
    }
    return 0;
}
