#include "relay.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>

#include "common/unique_fd.h"

namespace sluv {

namespace {

using ostrel::tools::UniqueFd;

// How long a tool told to end may take before it is killed.
constexpr time_t kGraceSeconds = 3;
// Passed on per write: a pipe that polls writable takes this much without
// blocking, so the relay never sleeps in a write while a Stop waits.
constexpr size_t kForwardChunk = PIPE_BUF;

bool WriteAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const std::string& text) {
    return WriteAll(fd, text.data(), text.size());
}

// Standard output and error are one file (the program's pipe, a terminal).
bool OutputAndErrorAreOne() {
    struct stat out {};
    struct stat err {};
    return fstat(1, &out) == 0 && fstat(2, &err) == 0 && out.st_dev == err.st_dev &&
           out.st_ino == err.st_ino && out.st_rdev == err.st_rdev;
}

// Waits for the relay's go, then becomes the tool. Without a go (the relay
// was stopped first) the tool never runs. Signals act as usual from the
// start, so a Stop ends the child even before it has become the tool.
// The tool dies with the relay: a relay killed outright must not leave it
// working on as an orphan nobody can stop.
[[noreturn]] void StartInChild(const std::vector<std::string>& argv, pid_t relay, int goRead,
                               int goWrite, int errorWrite, int outputWrite, bool withError) {
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != relay) {
        _exit(kExitStopped);  // the relay was gone before the death signal was armed
    }
    close(goWrite);  // or the relay's end closing without a go would not be seen
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    char go = 0;
    ssize_t got;
    while ((got = read(goRead, &go, 1)) < 0 && errno == EINTR) {
    }
    if (got != 1) {
        _exit(kExitStopped);
    }
    if (dup2(outputWrite, 1) < 0 || (withError && dup2(outputWrite, 2) < 0)) {
        const int error = errno;
        (void)!write(errorWrite, &error, sizeof error);
        _exit(kExitCannotStart);
    }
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

// A started tool: its id, the end of its exec report, its output.
struct Tool {
    pid_t pid = -1;
    UniqueFd execReport;  // closes at exec; an errno arrives when exec failed
    UniqueFd output;      // the tool's standard output (and error)
    UniqueFd signals;     // the relay's signals, as a descriptor
};

int ExitCodeOf(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    // 128 + signal, as shells report it; never the Stop code.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 1;
}

// The tool has ended (it is not reaped here, so its status stays to read).
bool HasEnded(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

bool StopPending() {
    sigset_t pending;
    sigemptyset(&pending);
    return sigpending(&pending) == 0 && sigismember(&pending, SIGTERM) == 1;
}

// Forks the tool with its output into a pipe of ours, sets its priority,
// prints its id and lets it run. On failure, `error` says why.
std::optional<Tool> StartTool(const std::vector<std::string>& argv, int nice, int reportFd,
                              std::string& error) {
    auto failed = [&](const char* what) {
        error = std::string(what) + ": " + std::strerror(errno);
        return std::nullopt;
    };
    const sigset_t signals = RelaySignals();
    Tool tool;
    tool.signals.Reset(signalfd(-1, &signals, SFD_CLOEXEC));
    if (!tool.signals.valid()) {
        return failed("signalfd");
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return failed("pipe");
    }
    UniqueFd goRead(ends[0]);
    UniqueFd goWrite(ends[1]);
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return failed("pipe");
    }
    tool.execReport.Reset(ends[0]);
    UniqueFd reportWrite(ends[1]);
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return failed("pipe");
    }
    tool.output.Reset(ends[0]);
    UniqueFd outputWrite(ends[1]);
    const bool withError = OutputAndErrorAreOne();

    const pid_t relay = getpid();
    tool.pid = fork();
    if (tool.pid < 0) {
        return failed("fork");
    }
    if (tool.pid == 0) {
        StartInChild(argv, relay, goRead.get(), goWrite.get(), reportWrite.get(), outputWrite.get(),
                     withError);
    }
    goRead.Reset();
    reportWrite.Reset();
    outputWrite.Reset();

    // Set before the id goes out, so whoever reads the id sees the priority.
    // Raising priority needs privilege; without it the tool runs at ours.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(tool.pid), nice);
    // The id goes out before the tool may write anything.
    WriteAll(1, "P:" + std::to_string(tool.pid) + "\n");
    if (reportFd >= 0) {
        WriteAll(reportFd,
                 "P:" + std::to_string(tool.pid) + "\nR:" + std::to_string(getpid()) + "\n");
    }
    // A Stop that came while we started (it waited, blocked, since our
    // birth) keeps the tool from running at all; the loop then reports it.
    if (!StopPending()) {
        const char go = 1;
        (void)!write(goWrite.get(), &go, 1);
    }
    return tool;
}

// Passes the tool's output on. Once nobody reads it (the program has gone)
// it is still read and dropped, so the tool never dies of a broken pipe.
class Forwarder {
  public:
    explicit Forwarder(int from) : from_(from) {}

    bool Open() const { return open_; }
    bool Holding() const { return held_ > sent_; }
    // Takes one read from the tool (call when it is readable and nothing is held).
    void Take() {
        const ssize_t n = read(from_, buffer_, sizeof buffer_);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            return;
        }
        if (n <= 0) {
            open_ = false;
            return;
        }
        sent_ = 0;
        held_ = gone_ ? 0 : static_cast<size_t>(n);
    }
    // Passes on what is held (call when standard output is writable).
    void Give() {
        const ssize_t n = write(1, buffer_ + sent_, held_ - sent_);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            return;
        }
        if (n <= 0) {
            Lose();
            return;
        }
        sent_ += static_cast<size_t>(n);
    }
    void Lose() {
        gone_ = true;
        held_ = sent_ = 0;
    }
    // After the tool has ended: everything it left in the pipe.
    void Drain() {
        if (Holding() && !WriteAll(1, buffer_ + sent_, held_ - sent_)) {
            Lose();
        }
        (void)fcntl(from_, F_SETFL, fcntl(from_, F_GETFL) | O_NONBLOCK);
        while (open_) {
            const ssize_t n = read(from_, buffer_, sizeof buffer_);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return;  // the end, or nothing more for now (a child left behind)
            }
            if (!gone_ && !WriteAll(1, buffer_, static_cast<size_t>(n))) {
                Lose();
            }
        }
    }

  private:
    int from_;
    char buffer_[kForwardChunk];
    size_t held_ = 0;
    size_t sent_ = 0;
    bool open_ = true;
    bool gone_ = false;
};

// The child's report after exec: a zero-length read means it became the
// tool; an errno means it could not, which is said in one line.
bool ExecFailed(int execReport, const std::string& program) {
    int execError = 0;
    ssize_t got;
    while ((got = read(execReport, &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    if (got != static_cast<ssize_t>(sizeof execError)) {
        return false;
    }
    WriteAll(2, "sluv: cannot start " + program + ": " + std::strerror(execError) + "\n");
    return true;
}

// Stays in front of the tool until it has ended: passes its output on, turns
// the program's Stop into the tool's end, and returns the relay's exit code.
int Supervise(Tool& tool, const std::string& program) {
    Forwarder output(tool.output.get());
    bool execPending = true;
    bool execFailed = false;
    bool stopping = false;
    time_t killAt = 0;
    for (;;) {
        int status = 0;
        if (waitpid(tool.pid, &status, WNOHANG) == tool.pid) {
            if (execPending) {
                execFailed = ExecFailed(tool.execReport.get(), program);
            }
            output.Drain();
            if (execFailed && !stopping) {
                return kExitCannotStart;
            }
            return stopping ? kExitStopped : ExitCodeOf(status);
        }
        enum { kSignals, kExecReport, kToolOutput, kOurOutput };
        pollfd watched[4] = {
            {tool.signals.get(), POLLIN, 0},
            {execPending ? tool.execReport.get() : -1, POLLIN, 0},
            {output.Open() && !output.Holding() ? tool.output.get() : -1, POLLIN, 0},
            {output.Holding() ? 1 : -1, POLLOUT, 0},
        };
        if (poll(watched, 4, stopping ? 1000 : -1) < 0 && errno != EINTR) {
            WriteAll(2, std::string("sluv: cannot watch the tool: ") + std::strerror(errno) + "\n");
            kill(tool.pid, SIGKILL);
            while (waitpid(tool.pid, &status, 0) < 0 && errno == EINTR) {
            }
            return 1;
        }
        if (stopping && time(nullptr) >= killAt) {
            kill(tool.pid, SIGKILL);
            killAt = time(nullptr) + kGraceSeconds;
        }
        if (execPending && watched[kExecReport].revents != 0) {
            execFailed = ExecFailed(tool.execReport.get(), program);
            execPending = false;
            tool.execReport.Reset();
        }
        if (watched[kToolOutput].revents != 0) {
            output.Take();
        }
        if ((watched[kOurOutput].revents & POLLOUT) != 0) {
            output.Give();
        } else if (watched[kOurOutput].revents != 0) {
            output.Lose();  // POLLERR: the reader has gone
        }
        if ((watched[kSignals].revents & POLLIN) != 0) {
            signalfd_siginfo info{};
            if (read(tool.signals.get(), &info, sizeof info) != static_cast<ssize_t>(sizeof info)) {
                continue;
            }
            const int signal = static_cast<int>(info.ssi_signo);
            if (signal == SIGTERM && !stopping) {
                if (HasEnded(tool.pid)) {
                    continue;  // a Stop that came after the end: the tool's own exit holds
                }
                stopping = true;
                killAt = time(nullptr) + kGraceSeconds;
                kill(tool.pid, SIGTERM);
                kill(tool.pid, SIGCONT);  // a paused tool must run to see it
            } else if (signal == SIGINT || signal == SIGHUP) {
                kill(tool.pid, signal);
                kill(tool.pid, SIGCONT);
            }
        }
    }
}

}  // namespace

sigset_t RelaySignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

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
    std::string error;
    std::optional<Tool> tool = StartTool(argv, nice, reportFd, error);
    int code = kExitCannotStart;
    if (tool) {
        code = Supervise(*tool, argv[0]);
    } else {
        WriteAll(2, "sluv: cannot start " + argv[0] + ": " + error + "\n");
    }
    if (reportFd >= 0) {
        WriteAll(reportFd, "E:" + std::to_string(code) + "\n");
    }
    return code;
}

}  // namespace sluv
