// Starts one tool and stays in front of it until it ends.
#pragma once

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

// Priority class (64 idle, 32 normal, 128 high) to a nice value.
std::optional<int> NiceOfClass(long priorityClass);

// Starts `argv` (argv[0] is the program path) at `nice`, with standard output
// and error inherited; prints "P:" and the tool's pid as the first line before
// the tool runs; waits and returns the code the relay should exit with.
// With a `reportFd` (direct mode, where the program cannot read our output)
// the same facts go there too: "P:<tool pid>", "R:<relay pid>" at the start,
// "E:<exit code>" at the end, one line each.
int RunTool(const std::vector<std::string>& argv, int nice, int reportFd = -1);

}  // namespace sluv
