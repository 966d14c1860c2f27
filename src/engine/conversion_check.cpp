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
// An archive's listing: far above what any game's archive lists. Past it the
// archive holds more than one image anyway.
constexpr std::size_t kListingLimit = 1024 * 1024;
// How often a running check looks at its cancel flag.
constexpr int kCancelPollMs = 100;

// One tool process (crc32, unrar) and what it printed.
struct CrcRun {
    std::optional<SpawnedProcess> process;
    UniqueFd output;
    std::string text;
    std::size_t limit = kOutputLimit;
    bool truncated = false;  // it printed more than `limit`
    bool open = false;       // its output has not ended yet
    std::string startError;
};

CrcRun StartRun(const std::vector<std::string>& argv, std::size_t limit = kOutputLimit) {
    CrcRun run;
    run.limit = limit;
    std::optional<PipeEnds> pipe = MakePipe();
    if (!pipe) {
        run.startError = "cannot create a pipe";
        return run;
    }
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
    if (run.text.size() < run.limit) {
        run.text.append(buffer.data(), static_cast<std::size_t>(got));
    } else {
        run.truncated = true;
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

// `zeroed`: sector ranges the plain file is read with as zeros.
CrcRun StartCrc(const std::string& tool, const std::string& path, bool decoded,
                const std::string& zeroed = {}) {
    std::vector<std::string> argv = {tool};
    if (decoded) {
        argv.emplace_back("--decoded");
    } else if (!zeroed.empty()) {
        argv.emplace_back("--zeroed");
        argv.push_back(zeroed);
    }
    argv.push_back(path);
    return StartRun(argv);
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
    return formatCode == kFormatCso || formatCode == kFormatDax || formatCode == kFormatJso ||
           formatCode == kFormatRar;
}

std::string CrcText(std::uint32_t crc) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(crc));
    return text;
}

namespace {

// Reads every run to its end; false when `cancel` was set meanwhile (the
// runs are killed then). Every run has ended on return.
template <std::size_t N>
bool RunToEnd(std::array<CrcRun, N>& runs, const std::atomic<bool>* cancel) {
    bool cancelled = false;
    const auto anyOpen = [&] {
        for (const CrcRun& run : runs) {
            if (run.open) {
                return true;
            }
        }
        return false;
    };
    while (anyOpen()) {
        std::array<pollfd, N> watched{};
        nfds_t count = 0;
        std::array<CrcRun*, N> owners{};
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
    const bool kill = cancelled || anyOpen();
    for (CrcRun& run : runs) {
        EndRun(run, kill);
    }
    return !cancelled;
}

// The first failure among the runs, or nothing.
template <std::size_t N>
std::string FirstFailure(const std::array<CrcRun, N>& runs) {
    for (const CrcRun& run : runs) {
        if (!run.startError.empty()) {
            return run.startError;
        }
    }
    return {};
}

// One entry of unrar's "lt" listing: "KIND SIZE CRC PATH".
struct ListedEntry {
    std::string kind;
    std::optional<int64_t> size;
    std::optional<std::uint32_t> crc;
    std::string path;
};

std::optional<std::uint32_t> ParseHex(const std::string& text) {
    return text.size() == 8 ? ParseCrc(text + "\n") : std::nullopt;
}

std::vector<ListedEntry> ParseListing(const std::string& text) {
    std::vector<ListedEntry> entries;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            end = text.size();  // cut off by the limit: still an entry
        }
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t a = line.find(' ');
        const std::size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
        const std::size_t c = b == std::string::npos ? b : line.find(' ', b + 1);
        ListedEntry entry;
        if (c == std::string::npos) {
            entry.kind = "other";  // a line we cannot read counts as an entry
            entries.push_back(entry);
            continue;
        }
        entry.kind = line.substr(0, a);
        const std::string size = line.substr(a + 1, b - a - 1);
        if (!size.empty() && size.find_first_not_of("0123456789") == std::string::npos &&
            size.size() < 19) {
            entry.size = std::stoll(size);
        }
        entry.crc = ParseHex(line.substr(b + 1, c - b - 1));
        entry.path = line.substr(c + 1);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string LastComponent(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The folder `folder` (as an archive names it) holds `path`.
bool HoldsPath(std::string folder, const std::string& path) {
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) {
        folder.pop_back();
    }
    return !folder.empty() && path.size() > folder.size() + 1 && path.starts_with(folder) &&
           (path[folder.size()] == '/' || path[folder.size()] == '\\');
}

// An extraction: the archive's stored size and CRC of the entry against the
// extracted file as the disk holds it, and whether the archive holds
// anything else.
VerificationResult VerifyExtraction(const std::string& archive, const std::string& output,
                                    const std::atomic<bool>* cancel) {
    VerificationResult result;
    DropCachedData(output);
    std::array<CrcRun, 2> runs = {
        StartRun({FindIgnoringCase(ProgramFolder(), "unrar"), "lt", "-c-", "-y", "-p-", archive},
                 kListingLimit),
        StartCrc(FindIgnoringCase(ToolFolder(), "crc32"), output, false)};
    if (!RunToEnd(runs, cancel)) {
        result.reason = "the check was stopped";
        return result;
    }
    if (std::string failure = FirstFailure(runs); !failure.empty()) {
        result.reason = std::move(failure);
        return result;
    }
    const std::optional<std::uint32_t> extracted = ParseCrc(runs[1].text);
    if (!extracted) {
        result.reason = "crc32 printed no checksum";
        return result;
    }
    const std::vector<ListedEntry> entries = ParseListing(runs[0].text);
    // The entry the extraction took: the first file of that name, as unrar
    // picks it.
    const std::string name = LastComponent(output);
    const ListedEntry* entry = nullptr;
    for (const ListedEntry& listed : entries) {
        if (listed.kind == "file" && LastComponent(listed.path) == name) {
            entry = &listed;
            break;
        }
    }
    // Anything else is lost with the archive, but for the folders the image
    // lies in.
    result.archiveHoldsMore = runs[0].truncated;
    for (const ListedEntry& listed : entries) {
        if (&listed != entry &&
            !(entry != nullptr && listed.kind == "folder" && HoldsPath(listed.path, entry->path))) {
            result.archiveHoldsMore = true;
        }
    }
    if (entry == nullptr) {
        result.reason = "the archive lists no file " + name;
        return result;
    }
    if (!entry->crc) {
        result.reason = "the archive stores no CRC-32 for " + entry->path;
        return result;
    }
    result.inputCrc = *entry->crc;
    result.outputCrc = *extracted;
    const int64_t size = GetFileSize64(output);
    if (!entry->size || *entry->size != size) {
        result.verdict = Verdict::kMismatch;
        result.reason = "the extracted file has " + std::to_string(size) +
                        " bytes, the archive holds " +
                        (entry->size ? std::to_string(*entry->size) : std::string("?"));
        return result;
    }
    result.verdict = *entry->crc == *extracted ? Verdict::kVerified : Verdict::kMismatch;
    return result;
}

}  // namespace

VerificationResult VerifyConversion(const std::string& input, const std::string& output,
                                    int formatCode, int direction, const std::atomic<bool>* cancel,
                                    const std::string& scanReport) {
    VerificationResult result;
    if (!CanVerify(formatCode)) {
        result.reason = "no check for this kind of file";
        return result;
    }
    if (formatCode == kFormatRar) {
        return VerifyExtraction(input, output, cancel);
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
    if (!RunToEnd(runs, cancel)) {
        result.reason = "the check was stopped";
        return result;
    }
    if (std::string failure = FirstFailure(runs); !failure.empty()) {
        result.reason = std::move(failure);
        return result;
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
