#include "devices/crc32_check.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "i18n/catalogue.h"
#include "i18n/messages.h"
#include "platform/file_info.h"
#include "platform/process.h"
#include "platform/program_paths.h"

namespace ostrel {

namespace {

constexpr int kKeyModulus = 227;

// " Please wait ..." and, once known, how much of the file the tool has read.
std::string WaitingText(int percent) {
    std::string text = CatalogueText(Msg::kPleaseWait) + "...";
    if (percent >= 0) {
        text += " " + std::to_string(percent) + "%";
    }
    return text;
}

}  // namespace

int Crc32CallKey(std::string_view path) {
    long sum = 0;
    for (const char byte : path) {
        sum += static_cast<signed char>(byte);
    }
    return static_cast<int>(sum % kKeyModulus);  // C++ keeps the sum's sign
}

std::vector<std::string> Crc32CommandLine(const std::string& tool, const std::string& path) {
    return {tool, path, std::to_string(Crc32CallKey(path))};
}

std::string Crc32ToolPath() {
    return FindIgnoringCase(ToolFolder(), "crc32");
}

std::optional<int64_t> BytesReadBy(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string name;
    int64_t value = 0;
    while (io >> name >> value) {
        if (name == "rchar:") {
            return value;
        }
    }
    return std::nullopt;
}

T_CRC32::T_CRC32(std::string tool, std::string path, Show show)
    : tool_(std::move(tool)),
      path_(std::move(path)),
      show_(std::move(show)),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    thread_ = std::thread([this] { Execute(); });
}

T_CRC32::~T_CRC32() {
    Stop();
}

void T_CRC32::Stop() {
    cancel_ = true;
    if (wake_.valid()) {
        const uint64_t one = 1;
        (void)!::write(wake_.get(), &one, sizeof one);
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

void T_CRC32::Execute() {
    show_({WaitingText(-1), {}});
    const int64_t size = GetFileSize64(path_);
    CaptureWatch watch;
    watch.cancel = &cancel_;
    watch.wakeFd = wake_.get();
    int shown = -1;
    watch.tick = [this, size, &shown](pid_t pid) {
        const std::optional<int64_t> read = BytesReadBy(pid);
        if (!read || size <= 0) {
            return;
        }
        // The file is read once; what else the tool reads is small.
        const int percent = static_cast<int>(std::min<int64_t>(99, *read * 100 / size));
        if (percent != shown) {
            shown = percent;
            show_({WaitingText(percent), {}});
        }
    };
    const std::vector<std::string> argv = Crc32CommandLine(tool_, path_);
    const CaptureResult result = RunAndCapture(argv, kCapacity, watch);
    if (!cancel_) {
        if (result.started) {
            show_({"CRC32: " + result.output, {}});
        } else {
            show_({"CRC32: ", ReplaceMark(CatalogueText(Msg::kToolMissing), "%s", tool_)});
        }
    }
    finished_ = true;
}

}  // namespace ostrel
