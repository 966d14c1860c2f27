// Starts one tool and stays in front of it until it ends.
#pragma once

#include <signal.h>

#include <optional>
#include <string>
#include <vector>

namespace sluv {

// The exit code of a tool ended by the user's Stop (SIGTERM to the relay).
inline constexpr int kExitStopped = 16;
// The tool could not be started.
inline constexpr int kExitCannotStart = 127;
// The relay was called wrongly.
inline constexpr int kExitUsage = 2;

// The signals the relay takes through a descriptor: the program's Stop
// (SIGTERM), SIGINT and SIGHUP, passed on to the tool, and SIGCHLD. The
// program starts the relay with them blocked, so that a Stop in its first
// moments waits for it instead of killing it.
sigset_t RelaySignals();

// Priority class (64 idle, 32 normal, 128 high) to a nice value.
std::optional<int> NiceOfClass(long priorityClass);

// Starts `argv` (argv[0] is the program path) at `nice` and stays in front of
// it until it ends; returns the code the relay should exit with. Prints "P:"
// and the tool's pid as the first line, before the tool runs. The tool's
// standard output (and error, when ours are one file) reaches ours through
// the relay; once nobody reads ours (the program has closed) the output is
// still read and dropped, so the tool finishes its work.
// With a `reportFd` (direct mode, where the program cannot read our output)
// the same facts go there too: "P:<tool pid>", "R:<relay pid>" at the start,
// "E:<exit code>" at the end, one line each.
int RunTool(const std::vector<std::string>& argv, int nice, int reportFd = -1);

}  // namespace sluv
