#include "platform/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace ostrel {

namespace {

// Called through syscall(): some C libraries declare these without C linkage.
int OpenPidFd(pid_t pid) {
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

int SendThroughPidFd(int pidFd, int signal) {
    return static_cast<int>(syscall(SYS_pidfd_send_signal, pidFd, signal, nullptr, 0));
}

}  // namespace

std::optional<PipeEnds> MakePipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    return PipeEnds{UniqueFd(ends[0]), UniqueFd(ends[1])};
}

namespace {

struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
};

struct SpawnAttributes {
    posix_spawnattr_t attributes;
    SpawnAttributes() { posix_spawnattr_init(&attributes); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
};

void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
}

}  // namespace

std::optional<SpawnedProcess> SpawnProcess(std::span<const std::string> argv,
                                           const SpawnOptions& options, std::string* error) {
    if (argv.empty() || argv.front().empty()) {
        SetError(error, "no program to start");
        return std::nullopt;
    }
    SpawnActions actions;
    posix_spawn_file_actions_addopen(&actions.actions, 0, "/dev/null", O_RDONLY, 0);
    if (options.outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions.actions, options.outputFd, 1);
        posix_spawn_file_actions_adddup2(&actions.actions, options.outputFd, 2);
    }
    if (!options.workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions.actions, options.workingFolder.c_str());
    }

    // The calling thread may block signals (Qt does); the child starts clean.
    SpawnAttributes attributes;
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : options.blockedSignals) {
        sigaddset(&blocked, signal);
    }
    sigset_t all;
    sigfillset(&all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (options.newSession) {
        flags |= POSIX_SPAWN_SETSID;
    }
    posix_spawnattr_setflags(&attributes.attributes, flags);
    posix_spawnattr_setsigmask(&attributes.attributes, &blocked);
    posix_spawnattr_setsigdefault(&attributes.attributes, &all);

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    pid_t pid = -1;
    const int result =
        posix_spawn(&pid, args[0], &actions.actions, &attributes.attributes, args.data(), environ);
    if (result != 0) {
        SetError(error, argv.front() + ": " + std::strerror(result));
        return std::nullopt;
    }
    UniqueFd pidFd(OpenPidFd(pid));
    if (!pidFd.valid()) {
        // Without a pidfd we could not watch it safely: end it at once.
        const int reason = errno;
        kill(pid, SIGKILL);
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        SetError(error, std::string("cannot watch the process: ") + std::strerror(reason));
        return std::nullopt;
    }
    return SpawnedProcess{pid, std::move(pidFd)};
}

std::optional<ExitStatus> WaitForExit(int pidFd) {
    siginfo_t info{};
    for (;;) {
        if (waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(pidFd), &info, WEXITED) == 0) {
            break;
        }
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
    ExitStatus status;
    if (info.si_code == CLD_EXITED) {
        status.exited = true;
        status.code = info.si_status;
    } else {
        status.signal = info.si_status;
    }
    return status;
}

bool SignalProcess(int pidFd, int signal) {
    return pidFd >= 0 && SendThroughPidFd(pidFd, signal) == 0;
}

UniqueFd OpenProcess(pid_t pid) {
    if (pid <= 0) {
        return UniqueFd();
    }
    return UniqueFd(OpenPidFd(pid));
}

std::optional<pid_t> ParentProcessOf(pid_t pid) {
    if (pid <= 0) {
        return std::nullopt;
    }
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!file || !std::getline(file, stat)) {
        return std::nullopt;
    }
    // The command name may hold spaces and parentheses; the fields after the
    // last ')' are the state and the parent id.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(close + 1));
    std::string state;
    long parent = -1;
    if (!(fields >> state >> parent) || parent < 0) {
        return std::nullopt;
    }
    return static_cast<pid_t>(parent);
}

namespace {

// A pidfd of `pid`, valid only when `pid` is now a child of the running
// `parent`. Opening it first pins the process we then check.
UniqueFd OpenChildOf(pid_t pid, pid_t parent, int parentPidFd) {
    if (pid <= 0 || parent <= 0 || !SignalProcess(parentPidFd, 0)) {
        return UniqueFd();
    }
    UniqueFd child = OpenProcess(pid);
    if (!child.valid() || ParentProcessOf(pid) != parent) {
        return UniqueFd();
    }
    return child;
}

}  // namespace

bool SignalChildOf(pid_t pid, pid_t parent, int parentPidFd, int signal) {
    const UniqueFd child = OpenChildOf(pid, parent, parentPidFd);
    return child.valid() && SignalProcess(child.get(), signal);
}

bool SetNiceOfChildOf(pid_t pid, pid_t parent, int parentPidFd, int nice) {
    const UniqueFd child = OpenChildOf(pid, parent, parentPidFd);
    return child.valid() && SetNiceOfEveryThread(pid, nice);
}

bool SetNiceOfEveryThread(pid_t pid, int nice) {
    if (pid <= 0) {
        return false;
    }
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(tasks.c_str()), closedir);
    if (!listing) {
        return false;
    }
    bool changed = false;
    while (const dirent* entry = readdir(listing.get())) {
        char* end = nullptr;
        const long tid = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || tid <= 0) {
            continue;
        }
        // On Linux a thread id names that one thread for setpriority.
        if (setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) == 0) {
            changed = true;
        }
    }
    return changed;
}

int NiceOfPriorityClass(int priorityClass) {
    switch (priorityClass) {
        case 64:
            return 19;
        case 128:
            return -10;
        default:
            return 0;
    }
}

std::string FindProgramInPath(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    if (name.find('/') != std::string_view::npos) {
        const std::string path(name);
        return access(path.c_str(), X_OK) == 0 ? path : std::string();
    }
    const char* pathVariable = std::getenv("PATH");
    const std::string path =
        pathVariable != nullptr ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= path.size()) {
        size_t colon = path.find(':', start);
        if (colon == std::string::npos) {
            colon = path.size();
        }
        const std::string folder = path.substr(start, colon - start);
        start = colon + 1;
        // An empty or relative entry would make the current folder decide.
        if (folder.empty() || folder.front() != '/') {
            continue;
        }
        const std::string candidate = folder + "/" + std::string(name);
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

std::optional<TerminalCommand> FindTerminalEmulator() {
    // Each emulator's way of taking a program and its own arguments; those
    // that detach by default are asked to wait, so the job lasts as long as
    // its window.
    static const std::pair<const char*, std::vector<std::string>> kKnown[] = {
        {"x-terminal-emulator", {"-e"}},
        {"gnome-terminal", {"--wait", "--"}},
        {"konsole", {"-e"}},
        {"xfce4-terminal", {"--disable-server", "-x"}},
        {"mate-terminal", {"--disable-factory", "-x"}},
        {"alacritty", {"-e"}},
        {"kitty", {}},
        {"foot", {}},
        {"xterm", {"-e"}},
    };
    for (const auto& [name, prefix] : kKnown) {
        std::string program = FindProgramInPath(name);
        if (!program.empty()) {
            return TerminalCommand{std::move(program), prefix};
        }
    }
    return std::nullopt;
}

}  // namespace ostrel
