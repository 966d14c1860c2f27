// Starting and watching child processes without a shell, through pidfds so
// that a recycled process id never reaches another program.
#pragma once

#include <sys/types.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unique_fd.h"

namespace ostrel {

struct PipeEnds {
    UniqueFd read;
    UniqueFd write;
};

// A pipe whose two ends are closed on exec, so no other child inherits them.
std::optional<PipeEnds> MakePipe();

struct SpawnOptions {
    // Becomes the child's standard output and error; -1 keeps ours.
    int outputFd = -1;
    // The child starts a session of its own.
    bool newSession = false;
    // The child's current folder; empty keeps ours.
    std::string workingFolder;
    // Signals the child starts with blocked: the relay's Stop, sent before
    // the relay is ready for it, then waits instead of killing it.
    std::vector<int> blockedSignals;
};

struct SpawnedProcess {
    pid_t pid = -1;
    UniqueFd pidFd;
};

// Starts argv[0] (a path, not searched for) with argv as its arguments and
// /dev/null as its standard input, with default signal handling and only
// `options.blockedSignals` blocked. On failure returns nothing and sets `error` to the reason.
std::optional<SpawnedProcess> SpawnProcess(std::span<const std::string> argv,
                                           const SpawnOptions& options, std::string* error);

// How a process ended.
struct ExitStatus {
    bool exited = false;  // by exit(); else killed by `signal`
    int code = 0;
    int signal = 0;
};

// Waits for the child behind `pidFd` to end and reaps it.
std::optional<ExitStatus> WaitForExit(int pidFd);

// Signals the process behind `pidFd`; false when it has ended or is gone.
bool SignalProcess(int pidFd, int signal);

// A pidfd for `pid`, invalid when there is no such process.
UniqueFd OpenProcess(pid_t pid);

// The parent process id from /proc/PID/stat, nothing when unreadable.
std::optional<pid_t> ParentProcessOf(pid_t pid);

// Signals `pid` only while it is a child of `parent`, which must still run
// (`parentPidFd` is our pidfd of it). A recycled id fails the check.
bool SignalChildOf(pid_t pid, pid_t parent, int parentPidFd, int signal);

// Gives every thread of `pid` the nice value, under the same check as
// SignalChildOf; false when the check fails or no thread could be changed.
bool SetNiceOfChildOf(pid_t pid, pid_t parent, int parentPidFd, int nice);

// Every thread of `pid` (from /proc/PID/task) gets the nice value; raising
// priority without privilege fails. True when at least one thread changed.
bool SetNiceOfEveryThread(pid_t pid, int nice);

// Priority class 64 (idle), 32 (normal), 128 (high) to nice 19, 0, -10;
// anything else counts as normal.
int NiceOfPriorityClass(int priorityClass);

// The full path of an executable `name` found in $PATH, empty when none.
std::string FindProgramInPath(std::string_view name);

// How to run a program in a new window of the user's terminal emulator:
// program, then `prefix`, then the command's own argv.
struct TerminalCommand {
    std::string program;
    std::vector<std::string> prefix;
};

// x-terminal-emulator when present, else the first known emulator found.
std::optional<TerminalCommand> FindTerminalEmulator();

}  // namespace ostrel
