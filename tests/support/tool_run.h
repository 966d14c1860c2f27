// Runs one of our console tools as the program does: argv words, no shell,
// standard output and standard error captured together through one pipe.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ostrel::test {

struct ToolRun {
    int exitCode = -1;   // -1 when the tool did not exit on its own
    int signal = 0;      // the signal that ended it, if any
    std::string output;  // stdout and stderr, interleaved as written
};

struct ToolRunOptions {
    // "NAME=value" sets a variable, "NAME" alone removes it.
    std::vector<std::string> environment;
    // Runs in the child just before exec (resource limits, namespaces); a
    // false return ends the child with exit code 125 without running the tool.
    std::function<bool()> beforeExec;
    // Called in the parent as soon as the tool runs, with its process id.
    std::function<void(pid_t)> started;
    // The tool is killed after this long; a test must never hang.
    std::chrono::seconds timeout{30};
};

ToolRun RunTool(const std::string& program, const std::vector<std::string>& args,
                const ToolRunOptions& options = {});

// Waits until `pid` holds a file open in `folder` (named or not); false when
// that does not happen within 20 s.
bool WaitUntilWritingInto(pid_t pid, const std::string& folder);

// The last line that is not empty (lines end at LF or CR), as the program
// shows a failed tool's output.
std::string LastLine(const std::string& output);

}  // namespace ostrel::test
