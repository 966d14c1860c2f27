// sluv [--report FILE] CLASS COMMAND: the relay in front of every tool the
// program runs. CLASS is 64 (idle), 32 (normal) or 128 (high); COMMAND is the
// tool reference, its switches and its marked paths, split as
// common/relay_command.h describes. A relative tool reference is found beside
// the relay. FILE (direct mode) receives the tool's pid, ours and the exit code.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "common/relay_command.h"
#include "relay.h"
#include "tool_lookup.h"

namespace {

// Where the exit code is also reported, once the report file is open.
int g_reportFd = -1;

int Fail(const std::string& message, int code) {
    std::cerr << "sluv: " << message << std::endl;
    if (g_reportFd >= 0) {
        const std::string line = "E:" + std::to_string(code) + "\n";
        (void)!write(g_reportFd, line.data(), line.size());
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Started by hand, the relay blocks its signals here; the program starts
    // it with them blocked already, so a Stop is never missed.
    const sigset_t relaySignals = sluv::RelaySignals();
    sigprocmask(SIG_BLOCK, &relaySignals, nullptr);
    // A reader that has gone is seen as a failed write, not as our death.
    signal(SIGPIPE, SIG_IGN);
    int reportFd = -1;
    if (argc >= 3 && std::strcmp(argv[1], "--report") == 0) {
        reportFd =
            open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (reportFd < 0) {
            return Fail(std::string("cannot write ") + argv[2] + ": " + std::strerror(errno),
                        sluv::kExitUsage);
        }
        g_reportFd = reportFd;
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) {
        return Fail("usage: sluv [--report FILE] CLASS COMMAND", sluv::kExitUsage);
    }
    // Our own session: the program's terminal and its signals stay out. The
    // relay outlives a program that closes without stopping its work.
    (void)setsid();

    char* end = nullptr;
    errno = 0;
    const long priorityClass = std::strtol(argv[1], &end, 10);
    const auto nice = sluv::NiceOfClass(priorityClass);
    if (errno != 0 || end == argv[1] || *end != '\0' || !nice) {
        return Fail(std::string("unknown priority class \"") + argv[1] + "\" (64, 32 or 128)",
                    sluv::kExitUsage);
    }

    // The program passes the command as one argument; extra arguments (a
    // relay started by hand) are joined back with spaces.
    std::string command = argv[2];
    for (int i = 3; i < argc; ++i) {
        command += ' ';
        command += argv[i];
    }
    auto split = ostrel::relay::SplitCommandText(command);
    if (!split.error.empty()) {
        return Fail(split.error, sluv::kExitUsage);
    }
    if (split.words.empty() || split.words.front().empty()) {
        return Fail("no tool named", sluv::kExitUsage);
    }
    split.words.front() = sluv::ResolveTool(split.words.front(), sluv::OwnFolder());
    return sluv::RunTool(split.words, *nice, reportFd);
}
