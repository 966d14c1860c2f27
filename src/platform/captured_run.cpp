#include "platform/captured_run.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/process.h"

namespace ostrel {

CaptureResult RunAndCapture(std::span<const std::string> argv, std::size_t capacity,
                            const CaptureWatch& watch) {
    CaptureResult result;
    std::optional<PipeEnds> pipe = MakePipe();
    if (!pipe) {
        result.error = "cannot make a pipe";
        return result;
    }
    SpawnOptions options;
    options.outputFd = pipe->write.get();
    std::optional<SpawnedProcess> process = SpawnProcess(argv, options, &result.error);
    pipe->write.Reset();
    if (!process) {
        return result;
    }
    result.started = true;
    const auto cancelled = [&watch] { return watch.cancel != nullptr && watch.cancel->load(); };
    char buffer[4096];
    bool open = true;
    while (open) {
        if (cancelled()) {
            SignalProcess(process->pidFd.get(), SIGKILL);
            break;
        }
        pollfd fds[2] = {{pipe->read.get(), POLLIN, 0}, {watch.wakeFd, POLLIN, 0}};
        const int ready =
            ::poll(fds, watch.wakeFd >= 0 ? 2 : 1, static_cast<int>(watch.interval.count()));
        if (ready < 0 && errno != EINTR) {
            break;
        }
        if (ready == 0) {
            if (watch.tick) {
                watch.tick(process->pid);
            }
            continue;
        }
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        const ssize_t got = ::read(pipe->read.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            open = false;
            break;
        }
        const std::size_t room = capacity - std::min(capacity, result.output.size());
        result.output.append(buffer, std::min(room, static_cast<std::size_t>(got)));
    }
    // The output closes when the tool ends (or one of its children keeps it:
    // then it is waited for as well, as before).
    WaitForExit(process->pidFd.get());
    return result;
}

}  // namespace ostrel
