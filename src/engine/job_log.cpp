#include "engine/job_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/tache.h"
#include "platform/process.h"
#include "platform/program_paths.h"

namespace ostrel {

namespace {

constexpr size_t kLogLineLength = 79;

// The captured text: the buffer up to its first zero byte.
std::string_view CapturedText(const tache& job) {
    const size_t held =
        std::min(job.outputBuffer.size(), static_cast<size_t>(std::max(job.outputLength, 0)));
    std::string_view text(job.outputBuffer.data(), held);
    return text.substr(0, text.find('\0'));
}

std::string LogText(std::string_view text) {
    std::string log;
    size_t i = 0;
    auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    do {
        while (i < text.size() && isBreak(text[i])) {
            ++i;
        }
        const size_t start = i;
        while (i < text.size() && !isBreak(text[i]) && i - start < kLogLineLength) {
            ++i;
        }
        log.append(text.substr(start, i - start));
        log.push_back('\n');
    } while (i < text.size());
    return log;
}

UniqueFd CreateNew(const std::string& path) {
    return UniqueFd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
}

}  // namespace

std::string JobLogName(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char name[64];
    std::strftime(name, sizeof name, "log_%Y%m%d_%H%M%S.txt", &local);
    return name;
}

std::string WriteJobLog(const tache& job, const std::string& folder, std::time_t when) {
    const std::string name = JobLogName(when);
    const std::string stem = folder + "/" + name.substr(0, name.size() - 4);
    std::string path = stem + ".txt";
    UniqueFd file = CreateNew(path);
    for (int suffix = 2; !file.valid() && errno == EEXIST && suffix < 1000; ++suffix) {
        path = stem + "_" + std::to_string(suffix) + ".txt";
        file = CreateNew(path);
    }
    if (!file.valid()) {
        return {};
    }
    const std::string log = LogText(CapturedText(job));
    size_t done = 0;
    while (done < log.size()) {
        const ssize_t n = write(file.get(), log.data() + done, log.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    return path;
}

std::string WriteJobLog(const tache& job) {
    return WriteJobLog(job, DataFolder(), std::time(nullptr));
}

}  // namespace ostrel
