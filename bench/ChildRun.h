#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace havlo::bench {

inline std::int64_t ClockNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}
inline std::int64_t MonotonicNs() { return ClockNs(CLOCK_MONOTONIC); }

// The environment of a run: ours, less any display setting, with `settings`
// (NAME=value) added.
inline std::vector<std::string> RunEnvironment(const std::vector<std::string>& settings)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "HAVLO_LAUNCH_NS" &&
            name != "LANGUAGE" && name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG")
            env.push_back(text);
    }
    env.insert(env.end(), settings.begin(), settings.end());
    return env;
}

struct ChildResult {
    std::string output; // what it wrote to its standard output
    int status = 0;     // as waitpid gives it
    rusage usage{};
};

// Runs `program` with `arguments` in `env` and reads its standard output to
// the end; its standard error goes to /dev/null unless `verbose`. It learns
// the moment of its launch from HAVLO_LAUNCH_NS, set as close to the fork as
// can be. A run that outlasts `limitNs` is killed rather than waited for.
inline ChildResult RunChild(const std::string& program, std::vector<std::string> arguments,
                            std::vector<std::string> env, bool verbose, std::int64_t limitNs)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    env.emplace_back();
    std::vector<char*> envp(env.size() + 1, nullptr);
    const int quiet = verbose ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);

    env.back() = "HAVLO_LAUNCH_NS=" + std::to_string(MonotonicNs());
    std::transform(env.begin(), env.end(), envp.begin(), [](std::string& entry) { return entry.data(); });
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(out[1]);
    if (quiet >= 0)
        close(quiet);
    if (child < 0) {
        close(out[0]);
        throw std::runtime_error("fork failed");
    }

    ChildResult result;
    const std::int64_t deadline = MonotonicNs() + limitNs;
    for (;;) {
        pollfd fd{out[0], POLLIN, 0};
        const int left = static_cast<int>(std::max<std::int64_t>(0, (deadline - MonotonicNs()) / 1'000'000));
        if (poll(&fd, 1, left) <= 0) {
            kill(child, SIGKILL);
            break;
        }
        char buffer[512];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    while (wait4(child, &result.status, 0, &result.usage) < 0 && errno == EINTR) {}
    return result;
}

} // namespace havlo::bench
