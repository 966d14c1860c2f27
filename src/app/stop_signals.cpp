#include "app/stop_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace ostrel {
namespace {

// The write end for the handler; -1 while no watcher exists.
std::atomic<int> signalWriteFd{-1};

extern "C" void OnStopSignal(int number) {
    const int savedErrno = errno;
    const int fd = signalWriteFd.load();
    if (fd >= 0) {
        const char byte = static_cast<char>(number);
        (void)!::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals(std::function<void()> close) : close_(std::move(close)) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0) {
        throw std::runtime_error("cannot create the signal pipe");
    }
    readEnd_.Reset(fds[0]);
    writeEnd_.Reset(fds[1]);
    signalWriteFd.store(writeEnd_.get());
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Drain(); });

    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm_);
    ::sigaction(SIGHUP, &action, &previousHangUp_);
}

StopSignals::~StopSignals() {
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGHUP, &previousHangUp_, nullptr);
    signalWriteFd.store(-1);
}

void StopSignals::Drain() {
    char bytes[64];
    bool received = false;
    while (::read(readEnd_.get(), bytes, sizeof bytes) > 0) {
        received = true;
    }
    if (received && close_) {
        close_();
    }
}

}  // namespace ostrel
