#include "engine/conversion_check.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/formats.h"
#include "engine/lost_sectors.h"
#include "platform/file_info.h"
#include "platform/process.h"
#include "platform/program_paths.h"

namespace ostrel {

namespace {

// A tool's own line can be long (it names the file); nothing past this is kept.
constexpr std::size_t kOutputLimit = 4096;
// How often a running check looks at its cancel flag.
constexpr int kCancelPollMs = 100;

// One crc32 process and what it printed.
struct CrcRun {
    std::optional<SpawnedProcess> process;
    UniqueFd output;
    std::string text;
    bool open = false;  // its output has not ended yet
    std::string startError;
};

// `zeroed`: sector ranges the plain file is read with as zeros.
CrcRun StartCrc(const std::string& tool, const std::string& path, bool decoded,
                const std::string& zeroed = {}) {
    CrcRun run;
    std::optional<PipeEnds> pipe = MakePipe();
    if (!pipe) {
        run.startError = "cannot create a pipe";
        return run;
    }
    std::vector<std::string> argv = {tool};
    if (decoded) {
        argv.emplace_back("--decoded");
    } else if (!zeroed.empty()) {
        argv.emplace_back("--zeroed");
        argv.push_back(zeroed);
    }
    argv.push_back(path);
    SpawnOptions options;
    options.outputFd = pipe->write.get();
    run.process = SpawnProcess(argv, options, &run.startError);
    pipe->write.Reset();  // the child holds its own copy
    if (run.process) {
        run.output = std::move(pipe->read);
        run.open = true;
    }
    return run;
}

// Reads what is there; false once the output has ended.
bool ReadSome(CrcRun& run) {
    std::array<char, 512> buffer{};
    const ssize_t got = ::read(run.output.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) {
        return true;
    }
    if (got <= 0) {
        return false;
    }
    if (run.text.size() < kOutputLimit) {
        run.text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return true;
}

// The last line, without its line break.
std::string LastLine(const std::string& text) {
    std::size_t end = text.find_last_not_of("\r\n");
    if (end == std::string::npos) {
        return {};
    }
    const std::size_t start = text.find_last_of("\r\n", end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Exactly eight hexadecimal digits and a line feed.
std::optional<std::uint32_t> ParseCrc(const std::string& text) {
    if (text.size() != 9 || text[8] != '\n') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            return std::nullopt;
        }
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

void EndRun(CrcRun& run, bool kill) {
    if (!run.process) {
        return;
    }
    if (kill) {
        SignalProcess(run.process->pidFd.get(), SIGKILL);
    }
    const std::optional<ExitStatus> status = WaitForExit(run.process->pidFd.get());
    const bool succeeded = status && status->exited && status->code == 0;
    if (!succeeded && run.startError.empty()) {
        run.startError = LastLine(run.text);
        if (run.startError.empty()) {
            run.startError = "crc32 failed";
        }
    }
    run.process.reset();
}

}  // namespace

bool CanVerify(int formatCode) {
    return formatCode == kFormatCso || formatCode == kFormatDax || formatCode == kFormatJso;
}

std::string CrcText(std::uint32_t crc) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(crc));
    return text;
}

VerificationResult VerifyConversion(const std::string& input, const std::string& output,
                                    int formatCode, int direction, const std::atomic<bool>* cancel,
                                    const std::string& scanReport) {
    VerificationResult result;
    if (!CanVerify(formatCode)) {
        result.reason = "no check for this kind of file";
        return result;
    }
    const bool compressing = direction == kDirectionCompress;
    // Only a compression leaves sectors out; decompressing gives back what
    // the container holds.
    const LostSectors lost = compressing ? LostSectorsOf(scanReport) : LostSectors{};
    if (!lost.problem.empty()) {
        result.reason = lost.problem;
        return result;
    }
    result.lostAreasZeroed = !lost.ranges.empty();
    const std::string tool = FindIgnoringCase(ToolFolder(), "crc32");
    // The output is read as the disk holds it, not as the tool left it in
    // memory: a write the disk lost must fail the check.
    DropCachedData(output);
    // Both at once: the plain side streams from the disk while the decoder
    // keeps the cores busy.
    std::array<CrcRun, 2> runs = {StartCrc(tool, input, !compressing, lost.ranges),
                                  StartCrc(tool, output, compressing)};
    bool cancelled = false;
    while (runs[0].open || runs[1].open) {
        std::array<pollfd, 2> watched{};
        nfds_t count = 0;
        std::array<CrcRun*, 2> owners{};
        for (CrcRun& run : runs) {
            if (run.open) {
                watched[count] = {run.output.get(), POLLIN, 0};
                owners[count++] = &run;
            }
        }
        if (cancel != nullptr && cancel->load()) {
            cancelled = true;
            break;
        }
        const int ready = ::poll(watched.data(), count, kCancelPollMs);
        if (ready < 0 && errno != EINTR) {
            break;
        }
        for (nfds_t i = 0; ready > 0 && i < count; ++i) {
            if (watched[i].revents != 0 && !ReadSome(*owners[i])) {
                owners[i]->open = false;
            }
        }
    }
    const bool kill = cancelled || runs[0].open || runs[1].open;
    for (CrcRun& run : runs) {
        EndRun(run, kill);
    }
    if (cancelled) {
        result.reason = "the check was stopped";
        return result;
    }
    for (CrcRun& run : runs) {
        if (!run.startError.empty()) {
            result.reason = run.startError;
            return result;
        }
    }
    const std::optional<std::uint32_t> in = ParseCrc(runs[0].text);
    const std::optional<std::uint32_t> out = ParseCrc(runs[1].text);
    if (!in || !out) {
        result.reason = "crc32 printed no checksum";
        return result;
    }
    result.inputCrc = *in;
    result.outputCrc = *out;
    result.verdict = *in == *out ? Verdict::kVerified : Verdict::kMismatch;
    return result;
}

}  // namespace ostrel
