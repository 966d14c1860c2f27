#include "devices/crc32_check.h"

#include <poll.h>
#include <signal.h>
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
      show_(std::move(show)),
      run_(
          Crc32CommandLine(tool_, path), path, kCapacity,
          [this](int percent) {
              show_({WaitingText(percent), {}});
          },
          [this](const CaptureResult& result) {
              if (result.started) {
                  show_({"CRC32: " + result.output, {}});
              } else {
                  show_({"CRC32: ", ReplaceMark(CatalogueText(Msg::kToolMissing), "%s", tool_)});
              }
          }) {}

T_CRC32::~T_CRC32() = default;

}  // namespace ostrel
