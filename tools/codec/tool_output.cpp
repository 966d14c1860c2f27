#include "codec/tool_output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "codec/codec_error.h"

namespace ostrel::codec {

namespace {

std::atomic<bool> stop_requested{false};

extern "C" void OnStopSignal(int) {
    stop_requested.store(true);
}

}  // namespace

void ToolOutput::Write(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 && errno == EPIPE) {
        // Nobody reads us any more (the relay is gone): stop as on SIGTERM,
        // so the partial output is removed instead of finished for no one.
        stop_requested.store(true);
    }
}

void ToolOutput::Line(std::string_view text) {
    std::string line;
    if (after_progress_) {
        line += '\n';  // keeps a terminal from writing over the progress line
    }
    line.append(text);
    line += '\n';
    Write(line);
    after_progress_ = false;
}

void ToolOutput::Progress(std::string_view text) {
    std::string line(text);
    line += '\r';
    Write(line);
    after_progress_ = true;
}

void ToolOutput::Usage(std::string_view text) {
    Write(text);
}

int ToolOutput::Fail(std::string_view reason, int exit_code) {
    Line(tool_ + ": error: " + std::string(reason));
    return exit_code;
}

int PercentOf(std::uint64_t done, std::uint64_t total) {
    if (total == 0 || done >= total) {
        return 100;
    }
    return static_cast<int>(done * 100 / total);
}

int RatioOf(std::uint64_t output, std::uint64_t input) {
    return input == 0 ? 100 : static_cast<int>(output * 100 / input);
}

const std::atomic<bool>* InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
    return &stop_requested;
}

int RunGuarded(ToolOutput& out, const std::function<int()>& work) {
    try {
        const int code = work();
        if (code == kExitOk && std::fflush(stdout) != 0) {
            return kExitFailure;
        }
        return code;
    } catch (const std::bad_alloc&) {
        return out.Fail("out of memory");
    } catch (const std::exception& error) {
        return out.Fail(stop_requested.load() ? "interrupted" : error.what());
    }
}

}  // namespace ostrel::codec
