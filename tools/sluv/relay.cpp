#include "relay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>

namespace sluv {

namespace {

// How long a tool told to end may take before it is killed.
constexpr time_t kGraceSeconds = 3;

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        done += static_cast<size_t>(n);
    }
}

// Closes a descriptor on scope exit.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void Reset() {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = -1;
    }

  private:
    int fd_;
};

sigset_t RelaySignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

[[noreturn]] void StartInChild(const std::vector<std::string>& argv, int goRead, int errorWrite) {
    char go = 0;
    while (read(goRead, &go, 1) < 0 && errno == EINTR) {
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    execv(args[0], args.data());
    const int error = errno;
    (void)!write(errorWrite, &error, sizeof error);
    _exit(kExitCannotStart);
}

// The child's report after exec: a zero-length read means it became the
// tool; an errno means it could not, which is said in one line.
bool ExecFailed(int errorRead, const std::string& program) {
    int execError = 0;
    ssize_t got;
    while ((got = read(errorRead, &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    if (got != static_cast<ssize_t>(sizeof execError)) {
        return false;
    }
    WriteAll(2, "sluv: cannot start " + program + ": " + std::strerror(execError) + "\n");
    return true;
}

int ExitCodeOf(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    // 128 + signal, as shells report it; never the Stop code.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 1;
}

int Report(int reportFd, int code) {
    if (reportFd >= 0) {
        WriteAll(reportFd, "E:" + std::to_string(code) + "\n");
    }
    return code;
}

}  // namespace

std::optional<int> NiceOfClass(long priorityClass) {
    switch (priorityClass) {
        case 64:
            return 19;
        case 32:
            return 0;
        case 128:
            return -10;
        default:
            return std::nullopt;
    }
}

int RunTool(const std::vector<std::string>& argv, int nice, int reportFd) {
    const sigset_t relaySignals = RelaySignals();
    sigprocmask(SIG_BLOCK, &relaySignals, nullptr);

    int goPipe[2];
    int errorPipe[2];
    if (pipe2(goPipe, O_CLOEXEC) != 0) {
        WriteAll(2,
                 std::string("sluv: cannot start ") + argv[0] + ": " + std::strerror(errno) + "\n");
        return Report(reportFd, kExitCannotStart);
    }
    Fd goRead(goPipe[0]);
    Fd goWrite(goPipe[1]);
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        WriteAll(2,
                 std::string("sluv: cannot start ") + argv[0] + ": " + std::strerror(errno) + "\n");
        return Report(reportFd, kExitCannotStart);
    }
    Fd errorRead(errorPipe[0]);
    Fd errorWrite(errorPipe[1]);
    Fd signals(signalfd(-1, &relaySignals, SFD_CLOEXEC));
    if (signals.get() < 0) {
        WriteAll(2,
                 std::string("sluv: cannot start ") + argv[0] + ": " + std::strerror(errno) + "\n");
        return Report(reportFd, kExitCannotStart);
    }

    const pid_t tool = fork();
    if (tool < 0) {
        WriteAll(2,
                 std::string("sluv: cannot start ") + argv[0] + ": " + std::strerror(errno) + "\n");
        return Report(reportFd, kExitCannotStart);
    }
    if (tool == 0) {
        StartInChild(argv, goRead.get(), errorWrite.get());
    }
    goRead.Reset();
    errorWrite.Reset();

    // Set before the id goes out, so whoever reads the id sees the priority.
    // Raising priority needs privilege; without it the tool runs at ours.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(tool), nice);
    // The id goes out before the tool may write anything.
    WriteAll(1, "P:" + std::to_string(tool) + "\n");
    if (reportFd >= 0) {
        WriteAll(reportFd, "P:" + std::to_string(tool) + "\nR:" + std::to_string(getpid()) + "\n");
    }
    const char go = 1;
    (void)!write(goWrite.get(), &go, 1);
    goWrite.Reset();

    // Signals arrive through a descriptor, so that a tool stopped before it
    // has even become the tool (a pause right after the id line) never keeps
    // us from hearing a Stop.
    bool execPending = true;
    bool execFailed = false;
    bool stopping = false;
    time_t killAt = 0;
    for (;;) {
        int status = 0;
        if (waitpid(tool, &status, WNOHANG) == tool) {
            if (execPending) {
                execFailed = ExecFailed(errorRead.get(), argv[0]);
            }
            if (execFailed) {
                return Report(reportFd, kExitCannotStart);
            }
            return Report(reportFd, stopping ? kExitStopped : ExitCodeOf(status));
        }
        pollfd watched[2] = {{signals.get(), POLLIN, 0},
                             {execPending ? errorRead.get() : -1, POLLIN, 0}};
        if (poll(watched, 2, stopping ? 1000 : -1) < 0 && errno != EINTR) {
            return Report(reportFd, 1);
        }
        if (stopping && time(nullptr) >= killAt) {
            kill(tool, SIGKILL);
            killAt = time(nullptr) + kGraceSeconds;
        }
        if (execPending && watched[1].revents != 0) {
            execFailed = ExecFailed(errorRead.get(), argv[0]);
            execPending = false;
            errorRead.Reset();
        }
        if ((watched[0].revents & POLLIN) != 0) {
            signalfd_siginfo info{};
            if (read(signals.get(), &info, sizeof info) != static_cast<ssize_t>(sizeof info)) {
                continue;
            }
            const int signal = static_cast<int>(info.ssi_signo);
            if (signal == SIGTERM && !stopping) {
                stopping = true;
                killAt = time(nullptr) + kGraceSeconds;
                kill(tool, SIGTERM);
                kill(tool, SIGCONT);  // a paused tool must run to see it
            } else if (signal == SIGINT || signal == SIGHUP) {
                kill(tool, signal);
                kill(tool, SIGCONT);
            }
        }
    }
}

}  // namespace sluv
